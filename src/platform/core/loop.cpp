/*
 * Drives the program one frame at a time: it advances the clock, runs the registered systems stage
 * by stage and, between them, the components' hooks, delayed calls and routines. The lists and
 * queues live in one State, reached through state(). enlist and delist keep the per-hook lists in
 * line with wants(), and run() walks them. Callbacks may change the hook and call lists during a
 * pass, so those passes go by index, blank out or mark entries, and tidy up at the end.
 */
#include "platform/core/loop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr float kMaxPhysicsFrame = 1.0f / 3;  // a longer frame is slowed rather than stepped without end

enum Hook { UpdateHook, LateHook, FixedHook, HookCount };

struct System {
    std::string name;
    std::function<void()> run;
};

// One pending call. Cancelling only sets the flag, and run_calls drops the entry at the end of its
// pass.
struct DelayedCall {
    Ref<Component> owner;
    CallKey key;
    double due;
    // The frame that scheduled the call; it fires in a later one, even with a delay of 0.
    int64_t after_frame;
    float rate;
    std::function<void()> fn;
    bool cancelled = false;
};

struct State {
    std::array<std::vector<System>, static_cast<size_t>(Loop::Stage::Count)> systems;
    std::array<std::vector<Component*>, HookCount> hooks;
    std::vector<Ref<Component>> starts;
    std::vector<DelayedCall> calls;
    float physics_debt = 0;
    bool background = false;
};

State& state() {
    static State s;
    return s;
}

// A system may add another while its stage runs (the first request sent from posted work adds the poll), so the
// list is walked by index and each entry copied before it runs.
void run_stage(Loop::Stage stage) {
    const auto& systems = state().systems[static_cast<size_t>(stage)];
    // The size is read again each round, so a system appended while its stage runs still gets its
    // turn in this pass.
    for (size_t i = 0; i < systems.size(); ++i) {
        auto system = systems[i];
        guarded(system.name, system.run);
    }
}
}  // namespace

struct Hooks {
    // The one rule for being on a hook's list: live, enabled, and not yet found to have the empty
    // default. enlist adds a component when this holds and delist takes it off when it does not,
    // so both may be called at any time without harm to a correct entry.
    static bool wants(const Component& c, int hook) {
        if (!c.m_live || !c.m_enabled) return false;
        switch (hook) {
            case UpdateHook: return !c.m_no_update;
            case LateHook: return !c.m_no_late_update;
            default: return !c.m_no_fixed_update;
        }
    }

    static void run(int hook, const char* name) {
        auto& list = state().hooks[hook];
        // Fixed before the walk, so a component enlisted by a hook waits for the next pass.
        // Entries are read by index because such an addition may move the vector's storage.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (!c) continue;
            guarded(*c, name, [&] {
                switch (hook) {
                    case UpdateHook: c->update(); break;
                    case LateHook: c->late_update(); break;
                    default: c->fixed_update(); break;
                }
            });
        }
        // Close the gaps that delisting left, keeping the order.
        size_t kept = 0;
        // Covers entries added during the pass too, and each kept component learns its new place:
        // [A, empty, B] becomes [A, B], and B's index goes from 2 to 1.
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->m_hook_index[hook] = static_cast<int>(kept);
            list[kept++] = list[i];
        }
        list.resize(kept);
    }

    static void enlist(Component& c) {
        for (int hook = 0; hook < HookCount; ++hook) {
            if (c.m_hook_index[hook] >= 0 || !wants(c, hook)) continue;
            auto& list = state().hooks[hook];
            c.m_hook_index[hook] = static_cast<int>(list.size());
            list.push_back(&c);
        }
    }

    // Leaves an empty slot instead of erasing, because run() may be walking this very list and the
    // other components hold their indices into it. The default update() comes here from inside
    // that walk.
    static void delist(Component& c) {
        for (int hook = 0; hook < HookCount; ++hook) {
            const int index = c.m_hook_index[hook];
            if (index < 0 || wants(c, hook)) continue;
            state().hooks[hook][static_cast<size_t>(index)] = nullptr;
            c.m_hook_index[hook] = -1;
        }
    }

    static void run_starts() {
        auto& queue = state().starts;
        // A start step may queue more components; they form the next batch and start within this
        // same call.
        while (!queue.empty()) {
            std::vector<Ref<Component>> batch;
            batch.swap(queue);
            // Lower ranks start first and equal ranks keep the order of queueing. Refs whose
            // component is gone sort last, so the comparison stays consistent.
            std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
                const Component* ca = a.get();
                const Component* cb = b.get();
                if (!ca || !cb) return ca != nullptr;
                return ca->object().scene().start_rank(typeid(*ca)) < cb->object().scene().start_rank(typeid(*cb));
            });
            for (auto& ref : batch) {
                Component* c = ref.get();
                if (!c) continue;
                // Cleared before the check below, so a component that is disabled by now can be
                // queued again later.
                c->m_start_queued = false;
                if (c->m_started || !c->m_live || !c->m_enabled) continue;
                // Set before the call, so a start step that throws is not run a second time.
                c->m_started = true;
                guarded(*c, "start", [&] { c->start(); });
            }
        }
    }

    static void queue_start(Component& c) {
        if (c.m_started || c.m_start_queued) return;
        c.m_start_queued = true;
        state().starts.emplace_back(c);
    }

    static void pause(Component& c, bool paused) {
        guarded(c, "application pause", [&] { c.on_application_pause(paused); });
    }
};

void Loop::add_system(Stage stage, std::string name, std::function<void()> run, SystemOptions options) {
    // Searches all stages, so a name is unique across the loop and adding it again under another
    // stage moves the system there.
    remove_system(name);
    auto& list = state().systems[static_cast<size_t>(stage)];
    list.insert(options.first ? list.begin() : list.end(), {std::move(name), std::move(run)});
}

void Loop::remove_system(const std::string& name) {
    for (auto& list : state().systems) std::erase_if(list, [&](const System& s) { return s.name == name; });
}

void Loop::enlist(Component& component) {
    Hooks::enlist(component);
}
void Loop::delist(Component& component) {
    Hooks::delist(component);
}
void Loop::queue_start(Component& component) {
    Hooks::queue_start(component);
}
void Loop::run_starts() {
    Hooks::run_starts();
}

// The due time counts from the scaled clock. A call made without a member function has a key of
// type void, which CallKey::of never yields, so cancel() with a function cannot match it.
void Component::schedule(float delay, float rate, CallKey key, std::function<void()> fn) {
    state().calls.push_back({Ref<Component>(this), key, Time::time + delay, Time::frame, rate, std::move(fn)});
}

void Component::unschedule(const CallKey& key) {
    // Marks without erasing, since run_calls may be holding indices into this list.
    for (auto& call : state().calls)
        if (call.owner.get() == this && call.key == key) call.cancelled = true;
}

bool Component::pending(const CallKey& key) const {
    for (auto& call : state().calls)
        if (!call.cancelled && call.owner.get() == this && call.key == key) return true;
    return false;
}

void Component::cancel_all_calls() {
    for (auto& call : state().calls)
        if (call.owner.get() == this) call.cancelled = true;
}

void Loop::run_calls() {
    auto& calls = state().calls;
    // Calls made during this pass wait for a later frame; fire the due ones in the order of their due times.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto& call = calls[i];
        // A call scheduled with delay 0 in frame 10 is due at once, but 10 < 10 fails, so frame 11
        // is the earliest that fires it.
        if (!call.cancelled && call.owner && call.after_frame < Time::frame && call.due <= Time::time) due.push_back(i);
    }
    // Sorting indices leaves the list itself untouched. New calls are appended, so the indices
    // hold until the erase at the end.
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return calls[a].due < calls[b].due; });
    for (size_t i : due) {
        // A call fired earlier in this pass may have cancelled this one or ended its owner.
        if (calls[i].cancelled || !calls[i].owner) continue;
        std::function<void()> fn = calls[i].fn;  // the call may schedule others and move the list
        Component* owner = calls[i].owner.get();
        if (calls[i].rate > 0) {
            // Steps from the due time, not from now, so the rhythm does not drift. It fires once a
            // pass at most: due at 1.0 with rate 0.5 and the clock at 2.2, it fires now and is
            // next due at 1.5, catching up over the following frames.
            calls[i].due += calls[i].rate;
        } else {
            // Marked before it runs, so inside its own call is_pending is false and the function
            // can schedule itself afresh.
            calls[i].cancelled = true;
        }
        guarded(*owner, "delayed call", fn);
    }
    std::erase_if(calls, [](const DelayedCall& c) { return c.cancelled || !c.owner; });
}

void Loop::frame(float real_seconds) {
    auto& s = state();
    Time::advance(real_seconds);
    Scenes::advance_loads();
    run_stage(Stage::Input);

    // Time not used up by whole steps carries over: with a fixed_delta of 0.02, a frame of 0.05
    // runs two steps and leaves 0.01 for the next frame.
    s.physics_debt += std::min(Time::delta, kMaxPhysicsFrame);
    while (s.physics_debt >= Time::fixed_delta) {
        Hooks::run_starts();  // what the input or the last step made starts before its first physics step
        s.physics_debt -= Time::fixed_delta;
        Time::fixed_time += Time::fixed_delta;
        Time::in_fixed_step = true;
        Hooks::run(FixedHook, "physics step");
        run_stage(Stage::Physics);
        // Cleared before the waiting routines run, so they do not count as inside the step.
        Time::in_fixed_step = false;
        Routines::count_physics_step();
        Routines::run(Routines::Phase::PhysicsStep);
    }

    // Needed besides the call in the loop above: a frame may have no physics step, and the last
    // step may have made components that must start before their first update.
    Hooks::run_starts();
    Hooks::run(UpdateHook, "update");
    run_calls();
    Routines::run(Routines::Phase::Update);
    run_stage(Stage::Animate);
    Hooks::run(LateHook, "late update");
    run_stage(Stage::Layout);
    run_stage(Stage::Draw);
    Routines::run(Routines::Phase::EndOfFrame);
    Scenes::end_of_frame();
    run_stage(Stage::Save);
}

void Loop::set_background(bool background) {
    auto& s = state();
    // Repeating the current state does nothing, so the pause hooks hear each change once.
    if (background == s.background) return;
    s.background = background;
    // Gathered in full before the first hook runs, because a hook may destroy components or change
    // the tree; the refs then read null. Whether a component is active is checked only when its
    // turn comes.
    std::vector<Ref<Component>> all;
    auto collect = [&](Scene& scene) {
        for (Object* root : scene.roots())
            for (Component* c : root->get_all_in_children<Component>()) all.emplace_back(c);
    };
    collect(Scenes::kept());
    collect(Scenes::active());
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->active_and_enabled()) Hooks::pause(*c, background);
    run_stage(Stage::Save);
}

bool Loop::in_background() {
    return state().background;
}

// If the loop is already in the background, the first line does nothing. The second Save comes
// after the scenes end, so it also covers what their last steps changed. Hooks, starts and calls
// are emptied after that, while the systems stay registered for another run.
void Loop::shut_down() {
    set_background(true);
    Scenes::shut_down();
    run_stage(Stage::Save);
    auto& s = state();
    for (auto& list : s.hooks) list.clear();
    s.starts.clear();
    s.calls.clear();
    s.physics_debt = 0;
    s.background = false;
}

}  // namespace gb
