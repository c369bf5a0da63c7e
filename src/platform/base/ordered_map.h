#pragma once
// A map that keeps its keys in the order they were first inserted, as several of the game's tables and payloads
// must. Lookups are linear: these maps hold a handful of entries.

#include <algorithm>
#include <utility>
#include <vector>

namespace gb {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // The value under key, inserted at the end with a default value when missing.
    Value& operator[](const Key& key) {
        if (Value* found = find(key)) return *found;
        return m_entries.emplace_back(key, Value{}).second;
    }
    // Sets the value; a key already present keeps its place.
    void set(const Key& key, Value value) { (*this)[key] = std::move(value); }

    Value* find(const Key& key) {
        auto it = locate(key);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    const Value* find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return find(key) != nullptr; }
    bool erase(const Key& key) {
        auto it = locate(key);
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const Entry& at_index(size_t index) const { return m_entries.at(index); }

private:
    auto locate(const Key& key) {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry> m_entries;
};

}  // namespace gb
