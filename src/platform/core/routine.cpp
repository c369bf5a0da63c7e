/*
 * Runs coroutines from one global list, in the order they were started. start() ties a routine to
 * its owner and runs it up to its first suspension; each wait then leaves a condition in the
 * routine's state, which run() tests through due() before resuming it. A wait passes through a
 * ticket table between its making and the suspension. Nothing here locks, so calls belong on one
 * thread.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace gb {

namespace {
std::vector<std::shared_ptr<RoutineState>>& all() {
    static std::vector<std::shared_ptr<RoutineState>> list;
    return list;
}
int64_t g_physics_steps = 0;
uint64_t g_last_ticket = 0;

// Waits made but not yet suspended on, by ticket.
std::unordered_map<uint64_t, wait::Any>& parked() {
    static std::unordered_map<uint64_t, wait::Any> table;
    return table;
}

// A coroutine cannot be destroyed while it runs, so one that stops itself is only marked done
// here; resume() calls this again when control is back, and the frame goes then. Clearing the
// handle keeps a repeated call from destroying it twice.
void finish(RoutineState& state) {
    state.done = true;
    if (state.handle && !state.running) {
        state.handle.destroy();
        state.handle = {};
    }
}

bool due(RoutineState& state, Routines::Phase phase) {
    using Phase = Routines::Phase;
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, wait::EndOfFrame>) {
                // Made in frame 10, this wait can end in frame 10, while a physics wait made at
                // count 7 needs count 8.
                return phase == Phase::EndOfFrame && Time::frame >= w.frame;
            } else if constexpr (std::is_same_v<W, wait::PhysicsStep>) {
                return phase == Phase::PhysicsStep && g_physics_steps > w.after_step;
            } else if (phase != Phase::Update) {
                return false;
            } else if constexpr (std::is_same_v<W, wait::ScaledUntil>) {
                // A wait of 0 seconds made in frame 10 has reached its time already, but the frame
                // test holds it until frame 11.
                return Time::frame > w.after_frame && Time::time >= w.time;
            } else if constexpr (std::is_same_v<W, wait::RealUntil>) {
                return Time::frame > w.after_frame && Time::unscaled_time >= w.time;
            } else if constexpr (std::is_same_v<W, wait::NextFrame>) {
                return Time::frame > w.after_frame;
            } else if constexpr (std::is_same_v<W, wait::Condition>) {
                return w.holds();
            } else if constexpr (std::is_same_v<W, wait::Child>) {
                // A child started by co_await comes later in the list than its parent, so when it
                // ends in an Update pass the parent goes on in the next one. Stopped and failed
                // children count as done too.
                return !w.routine || w.routine->done;
            } else if constexpr (std::is_same_v<W, wait::Custom>) {
                return !w.wait->keep_waiting();
            } else {
                return true;
            }
        },
        state.waiting);
}

std::string owner_name(const RoutineState& state) {
    Component* owner = state.owner.get();
    return owner ? describe(*owner) : std::string("a destroyed component");
}
}  // namespace

// The promise shares the state, while the state holds a plain handle, so a RoutineHandle can still
// read done after the frame is destroyed.
Routine Routine::promise_type::get_return_object() {
    state = std::make_shared<RoutineState>();
    auto handle = Handle::from_promise(*this);
    state->handle = handle;
    return Routine(handle);
}

void Routine::promise_type::unhandled_exception() {
    state->error = std::current_exception();
}

Routine::Routine(Handle handle) : m_handle(handle) {}
Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}
Routine::~Routine() {
    if (m_handle) m_handle.destroy();  // never started
}

std::shared_ptr<RoutineState> Routine::release() {
    if (!m_handle) return nullptr;
    auto state = m_handle.promise().state;
    m_handle = {};
    return state;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    auto& parent = *awaiting.promise().state;
    Component* owner = parent.owner.get();
    if (!owner) {
        // Not run; given up now, as the compiler may run this awaiter's destructor more than once.
        if (m_handle) m_handle.destroy();
        m_handle = {};
        return false;
    }
    // The child runs up to its first wait inside start(). If it ended there or was not started,
    // returning false lets the parent go on without suspending.
    RoutineHandle child = Routines::start(*owner, std::move(*this));
    if (!child.running()) return false;
    child.await_suspend(awaiting);
    return true;
}

bool RoutineHandle::running() const {
    return m_state && !m_state->done;
}

void RoutineHandle::stop() {
    if (!running()) return;
    m_state->stopped = true;
    finish(*m_state);
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
    awaiting.promise().state->waiting = wait::Child{m_state};
}

namespace detail {
WaitAwaiter park(wait::Any condition) {
    const uint64_t ticket = ++g_last_ticket;
    parked().emplace(ticket, std::move(condition));
    return {ticket};
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const {
    auto it = parked().find(ticket);
    if (it == parked().end()) return;  // awaited a second time: the routine goes on at its next pass
    awaiting.promise().state->waiting = std::move(it->second);
    parked().erase(it);
}
}  // namespace detail

detail::WaitAwaiter seconds(float s) {
    // The end is fixed when the wait is made, not when it is awaited: 0.5 at time 10 gives 10.5.
    return detail::park(wait::ScaledUntil{Time::time + s, Time::frame});
}
detail::WaitAwaiter real_seconds(float s) {
    return detail::park(wait::RealUntil{Time::unscaled_time + s, Time::frame});
}
detail::WaitAwaiter next_frame() {
    return detail::park(wait::NextFrame{Time::frame});
}
detail::WaitAwaiter end_of_frame() {
    return detail::park(wait::EndOfFrame{Time::frame});
}
detail::WaitAwaiter physics_step() {
    return detail::park(wait::PhysicsStep{g_physics_steps});
}
detail::WaitAwaiter wait_for(Wait& custom) {
    // Only the pointer is stored, so custom must outlive the wait.
    return detail::park(wait::Custom{&custom});
}

detail::WaitAwaiter until(std::function<bool()>& condition) {
    // A condition that already holds still suspends; the scheduler's first check follows in the same phase.
    return detail::park(wait::Condition{condition});
}

void Routines::resume(RoutineState& state) {
    // Cleared first, because the body stores its next wait during the resume call; a suspension
    // that stores none is due in the next Update pass.
    state.waiting = std::monostate{};
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.error) {
        std::exception_ptr error = std::exchange(state.error, nullptr);
        report_error(owner_name(state), error);
        finish(state);
    } else if (state.handle.done() || state.stopped) {
        finish(state);
    }
}

RoutineHandle Routines::start(Component& owner, Routine routine) {
    if (!owner.object().active_in_hierarchy()) return {};
    auto state = routine.release();
    if (!state) return {};
    state->owner = owner;
    all().push_back(state);
    resume(*state);
    return RoutineHandle(state);
}

void Routines::run(Phase phase) {
    auto& list = all();
    // Routines started during this pass are appended; they already ran up to their first wait.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // A resumed routine may start others and make the vector reallocate, hence the index and
        // the separate copy of the pointer.
        std::shared_ptr<RoutineState> state = list[i];
        if (state->done) continue;
        if (!state->owner) {
            finish(*state);
            continue;
        }
        bool ready = false;
        try {
            ready = due(*state, phase);
        } catch (...) {
            report_error(owner_name(*state), std::current_exception());
            finish(*state);
            continue;
        }
        if (ready) resume(*state);
    }
    std::erase_if(list, [](const auto& s) { return s->done; });
}

int64_t Routines::physics_steps() {
    return g_physics_steps;
}
void Routines::count_physics_step() {
    ++g_physics_steps;
}

// Entries are only marked, since a routine inside run() may call this, and run() erases them after
// its loop. The owner must still be alive: once its Tracked base is gone, the Ref reads as empty
// and nothing matches.
void Routines::stop_all(const Component& owner) {
    for (auto& state : all()) {
        if (!state->done && state->owner.get() == &owner) {
            state->stopped = true;
            finish(*state);
        }
    }
}

size_t Routines::count() {
    return std::count_if(all().begin(), all().end(), [](const auto& s) { return !s->done; });
}

void Routines::clear() {
    for (auto& state : all()) {
        state->stopped = true;
        finish(*state);
    }
    all().clear();
    // Waits made but never awaited leave the table only here. They go together with the counter,
    // as a physics wait made at count 7 would otherwise need the new count to reach 8.
    parked().clear();
    g_physics_steps = 0;
}

}  // namespace gb
