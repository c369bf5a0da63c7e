// The same seed and the same input give the same run: bodies, routines, delayed calls and the random source together.

#include <sstream>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene.h"
#include "platform/system/random.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// Drops a ball wherever the pointer presses, at a random spin, and another on a timer.
struct Dropper : Component {
    // Points to a stream owned by run_once, which must outlive this component.
    std::ostringstream* trace = nullptr;

    void start() override {
        repeat(0.3f, 0.3f, &Dropper::drop_random);
        start_routine(IETrace());
    }
    void update() override {
        // Only the horizontal place counts: a press at x 110 drops the ball at 1.1 - 3.6 = -2.5,
        // always from height 6.
        if (Input::pointer_down()) drop({Input::pointer().x / 100 - 3.6f, 6});
    }
    void drop_random() { drop({Random::range(-3.0f, 3.0f), 6}); }
    void drop(glm::vec2 at) {
        // Balls are children of the dropper because the trace walks its children.
        Object& ball = Object::create("ball", &object());
        ball.set_position(at);
        ball.add<CircleCollider>().set_radius(0.3f);
        auto& body = ball.add<Rigidbody>();
        // Values in braces are evaluated left to right, so the x draw always comes before the y
        // draw. Swapping or adding draws would shift every later one.
        body.set_velocity({Random::range(-2.0f, 2.0f), Random::range(0.0f, 1.0f)});
    }
    Routine IETrace() {
        for (;;) {
            co_await seconds(0.5f);
            for (Object* child : object().children())
                *trace << child->position().x << "," << child->position().y << ";";
            *trace << "|";
        }
    }
};

std::string run_once(uint64_t seed) {
    Random::seed(seed);
    std::ostringstream trace;
    Object& floor = Object::create("floor");
    floor.set_position(glm::vec2(0, -6));
    floor.add<BoxCollider>().set_size({20, 1});
    Object::create("dropper").add<Dropper>().trace = &trace;
    for (int frame = 0; frame < 300; ++frame) {
        // Presses fall on frames 10, 50 and so on up to 290, each released two frames later.
        if (frame % 40 == 10) Input::feed_press(0, {100.0f + frame, 300});
        if (frame % 40 == 12) Input::feed_release(0, {100.0f + frame, 300});
        Input::begin_frame();
        // A fixed time step, 300 times 1/60 or five seconds in all, keeps the real clock out of
        // the result.
        Loop::frame(1.0f / 60);
    }
    // Loop, time and input are shared state, so they are reset for the next run to start alike.
    // Shutting down here also comes before the local trace goes away.
    Loop::shut_down();
    Time::reset();
    Input::reset();
    return trace.str();
}

struct Determinism : EngineFixture {};

TEST_F(Determinism, SameSeedAndInputGiveTheSameRunAndAnotherSeedAnother) {
    const std::string first = run_once(42);
    // Two empty traces would be equal as well, so the first must hold real content.
    EXPECT_GT(first.size(), 200u);
    EXPECT_EQ(run_once(42), first);
    EXPECT_NE(run_once(43), first);
}

}  // namespace
}  // namespace gb
