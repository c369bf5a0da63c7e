#pragma once
// A list of callbacks that an element raises: a button's on_click, a slider's on_value_changed. A callback added
// with an owner is dropped once the owner is gone. Each call is guarded: a failing callback is logged with the
// element that raised it, and the others still run.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/ref.h"

namespace gb {

template <class... Args>
class EventList {
public:
    using Callback = std::function<void(Args...)>;

    void add(Callback callback) { m_entries.push_back({std::move(callback), {}, false}); }
    void add(Component& owner, Callback callback) {
        m_entries.push_back({std::move(callback), Ref<Component>(owner), true});
    }
    // A member function of the owner.
    template <class T>
    void add(T& owner, void (T::*fn)(Args...)) {
        add(owner, [target = &owner, fn](Args... args) { (target->*fn)(args...); });
    }
    void clear() { m_entries.clear(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Raises the event on behalf of the given element.
    void raise(const Component& element, Args... args) {
        std::erase_if(m_entries, [](const Entry& e) { return e.owned && !e.owner; });
        const std::vector<Entry> entries = m_entries;  // a callback may change the list
        for (const Entry& e : entries) {
            if (e.owned && !e.owner) continue;
            guarded(element, "event", [&] { e.callback(args...); });
        }
    }

private:
    struct Entry {
        Callback callback;
        Ref<Component> owner;
        bool owned;
    };
    std::vector<Entry> m_entries;
};

}  // namespace gb
