#pragma once
// Timed routines: C++20 coroutines resumed by the loop. A routine runs at once up to its first wait, belongs to a
// component and ends when that component's object is deactivated or destroyed.
//
//     Routine Popup::IEClose(float delay) {
//         co_await seconds(delay);
//         co_await until([this] { return !busy; });
//         Close();
//     }
//     start_routine(IEClose(0.5f));
//
// Take arguments by value, and never make a capturing lambda a coroutine: the lambda dies before the routine does.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

#include "platform/core/ref.h"

namespace gb {

class Component;
struct RoutineState;

// A condition that a routine can wait on. Throwing from keep_waiting ends the waiting routine with that error.
struct Wait {
    virtual ~Wait() = default;
    virtual bool keep_waiting() = 0;
};

namespace wait {
struct ScaledUntil {
    double time;
    int64_t after_frame;
};
struct RealUntil {
    double time;
    int64_t after_frame;
};
struct NextFrame {
    int64_t after_frame;
};
struct EndOfFrame {
    int64_t frame;
};
struct PhysicsStep {
    int64_t after_step;
};
struct Condition {
    std::function<bool()> holds;
};
struct Child {
    std::shared_ptr<RoutineState> routine;
};
struct Custom {
    Wait* wait;
};
using Any =
    std::variant<std::monostate, ScaledUntil, RealUntil, NextFrame, EndOfFrame, PhysicsStep, Condition, Child, Custom>;
}  // namespace wait

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle);
    Routine(Routine&&) noexcept;
    Routine& operator=(Routine&&) noexcept;
    ~Routine();

    // Awaiting a routine that was never started starts it for the awaiting routine's owner.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const {}

    std::shared_ptr<RoutineState> release();

private:
    Handle m_handle;
};

// What start_routine gives back: a way to stop or await a running routine. Empty when nothing was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}
    bool running() const;
    void stop();
    explicit operator bool() const { return running(); }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting);
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> m_state;
};

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    wait::Any waiting;
    std::exception_ptr error;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

namespace detail {
// What a wait hands to co_await. The compiler we build with may destroy the operand of a co_await twice, so the
// awaiter owns nothing: the condition waits in a side table under a ticket until the routine suspends on it.
struct WaitAwaiter {
    uint64_t ticket = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const;
    void await_resume() const {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);
WaitAwaiter park(wait::Any condition);
}  // namespace detail

// Scaled seconds; at least one frame, also for 0.
detail::WaitAwaiter seconds(float s);
// Real seconds, unaffected by the time scale.
detail::WaitAwaiter real_seconds(float s);
detail::WaitAwaiter next_frame();
// After drawing, before the frame's destruction and scene change.
detail::WaitAwaiter end_of_frame();
// After the next physics step.
detail::WaitAwaiter physics_step();
// Checked once a frame, after the per-frame steps; the first check comes in the next pass of the routines.
//
// The compiler we build with may destroy a lambda written inside a co_await expression twice, so a condition given
// in place may capture only what needs no destructor (this, references, pointers, Refs, numbers). A condition that
// owns what it holds is made as a named std::function first and then passed:
//
//     std::function<bool()> loaded = [load] { return load->done; };
//     co_await until(loaded);
template <class Condition>
requires std::is_trivially_destructible_v<Condition> && std::is_invocable_r_v<bool, Condition&> detail::WaitAwaiter
until(Condition condition) {
    return detail::park(wait::Condition{std::function<bool()>(condition)});
}
detail::WaitAwaiter until(std::function<bool()>& condition);
detail::WaitAwaiter wait_for(Wait& custom);

// The loop's side: runs the routines of all components.
class Routines {
public:
    enum class Phase { Update, EndOfFrame, PhysicsStep };

    static RoutineHandle start(Component& owner, Routine routine);
    // Resumes every routine due in this phase, in the order they were started.
    static void run(Phase phase);
    // Counted physics steps, for physics_step().
    static int64_t physics_steps();
    static void count_physics_step();
    // Ends every routine of the component at once.
    static void stop_all(const Component& owner);
    static size_t count();
    static void clear();

    // Resumes a routine one step and reports what it threw; used by the scheduler and by start.
    static void resume(RoutineState& state);
};

}  // namespace gb
