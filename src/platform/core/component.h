#pragma once
// Behaviour attached to a scene object. The loop calls the hooks in this order: every creation step, then enable,
// then every first-frame step, then per-frame steps, then routines. A disabled component loses only its per-frame
// and physics-step hooks; its routines, delayed calls and contacts go on.

#include <cstring>
#include <functional>
#include <typeindex>

#include "platform/core/errors.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace gb {

class Object;

// Identifies a delayed call by the member function it calls, so that cancelling names the same function.
struct CallKey {
    std::type_index type = typeid(void);
    unsigned char bytes[2 * sizeof(void*)] = {};
    friend bool operator==(const CallKey& a, const CallKey& b) {
        return a.type == b.type && std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
    }
    template <class T>
    static CallKey of(void (T::*fn)()) {
        static_assert(sizeof fn <= sizeof(CallKey::bytes));
        CallKey key;
        key.type = typeid(T);
        std::memcpy(key.bytes, &fn, sizeof fn);
        return key;
    }
};

class Component : public Tracked {
public:
    ~Component() override;

    Object& object() const { return *m_object; }
    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool active_and_enabled() const;
    bool removed() const { return m_removed; }
    bool awoken() const { return m_awoken; }

    // Shorthands for the object's components.
    template <class T>
    T* get() const;

    // Starts a routine owned by this component. Starting one on an inactive object does nothing.
    RoutineHandle start_routine(Routine routine);
    void stop_all_routines();

    // Calls fn after delay scaled seconds, then every rate seconds when rate > 0. Fires on inactive objects too;
    // several calls of one function may be pending.
    template <class T>
    void after(float delay, void (T::*fn)(), float rate = 0) {
        schedule(delay, rate, CallKey::of(fn), [this, fn] { (static_cast<T*>(this)->*fn)(); });
    }
    template <class T>
    void repeat(float delay, float rate, void (T::*fn)()) {
        after(delay, fn, rate);
    }
    // A call that only the component's end cancels.
    void after(float delay, std::function<void()> fn) { schedule(delay, 0, {}, std::move(fn)); }
    // Cancels every pending call of fn.
    template <class T>
    void cancel(void (T::*fn)()) {
        unschedule(CallKey::of(fn));
    }
    void cancel_all_calls();
    template <class T>
    bool is_pending(void (T::*fn)()) const {
        return pending(CallKey::of(fn));
    }

protected:
    Component() = default;

    // Hooks. The per-frame ones cost nothing for components that do not override them.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void start() {}
    virtual void update();
    virtual void late_update();
    virtual void fixed_update();
    virtual void on_destroy() {}
    // Going to the background (true) and coming back (false).
    virtual void on_application_pause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Scene;
    friend class Scenes;
    friend class Loop;
    friend struct Hooks;

    void schedule(float delay, float rate, CallKey key, std::function<void()> fn);
    void unschedule(const CallKey& key);
    bool pending(const CallKey& key) const;

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_start_queued = false;
    bool m_live = false;  // its enable step has run and no disable step since
    bool m_removed = false;
    bool m_retired = false;  // its destroy step has run
    // Which per-frame hooks turned out to be the empty defaults.
    bool m_no_update = false, m_no_late_update = false, m_no_fixed_update = false;
    int m_hook_index[3] = {-1, -1, -1};
};

}  // namespace gb
