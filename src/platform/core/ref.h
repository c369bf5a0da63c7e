#pragma once
// Weak references to scene objects and components. Every tracked thing has a slot in one table; a Ref holds the
// slot's index and generation, so it reads as empty once its target is gone instead of dangling.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace gb {

class Tracked;

// Thrown when an empty Ref is used. The loop catches it at the callback's edge and logs where it happened.
struct EmptyRefError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {
struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& slots();
}  // namespace detail

// Base of everything a Ref can point to. Not copyable: identity is the slot.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    uint32_t slot_index() const { return m_slot; }
    uint32_t slot_generation() const { return detail::slots()[m_slot].generation; }

private:
    uint32_t m_slot;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            m_index = target->slot_index();
            m_generation = target->slot_generation();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or nullptr once it is gone.
    T* get() const {
        if (m_generation == 0) return nullptr;
        const auto& slot = detail::slots()[m_index];
        if (slot.generation != m_generation || !slot.target) return nullptr;
        return static_cast<T*>(slot.target);
    }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }

    // A Ref of a derived type when the target is one, else empty.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() { *this = Ref(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        T* target = get();
        if (!target) throw EmptyRefError(std::string("use of an empty reference to ") + typeid(T).name());
        return target;
    }

    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

}  // namespace gb
