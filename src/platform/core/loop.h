#pragma once
// The frame. Systems of the engine layer (input, physics, tweens, drawing, saving) register at a stage; the loop
// runs the stages and the components' hooks in a fixed order:
//
//   Input, fixed steps (first-frame steps, physics-step hooks, Physics, routines waiting on a step), first-frame
//   steps, per-frame steps, delayed calls, routines, Animate, late per-frame steps, Layout, Draw, end-of-frame
//   routines, destruction and scene change, Save. Each component's first-frame step comes before its first
//   physics step or per-frame step, wherever it was made.

#include <functional>
#include <string>

namespace gb {

class Component;

struct SystemOptions {
    // Runs before its stage's other systems, however late it was added: the input pump, which every reader of the
    // frame's touches needs first, also when a second run in the same process adds it again.
    bool first = false;
};

class Loop {
public:
    enum class Stage { Input, Physics, Animate, Layout, Draw, Save, Count };

    // A system of the same name is replaced.
    static void add_system(Stage stage, std::string name, std::function<void()> run, SystemOptions options = {});
    static void remove_system(const std::string& name);

    // One frame of the given real length.
    static void frame(float real_seconds);
    // Going to the background and coming back: every component's pause hook.
    static void set_background(bool background);
    static bool in_background();
    // As closing the window: background, disable and destroy steps, then Save.
    static void shut_down();

    // Per-frame hook lists; the component side.
    static void enlist(Component& component);
    static void delist(Component& component);
    static void queue_start(Component& component);
    static void run_starts();
    // Delayed calls; the component side.
    static void run_calls();
};

}  // namespace gb
