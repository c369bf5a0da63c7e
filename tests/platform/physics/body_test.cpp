/*
 * Checks how a Rigidbody moves its object: by gravity, impulse, force and teleport, and what
 * changes when the body is removed or not simulated. Each test builds its objects, advances the
 * engine with run() or frame(), then compares positions and velocities with the closed formulas.
 * The tolerances leave room for stepwise integration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::FloatNear;

struct Bodies : EngineFixture {};

TEST_F(Bodies, FallUnderGravityAtTheTimeScale) {
    EXPECT_EQ(Physics::gravity(), glm::vec2(0, -9.81f));
    for (float scale : {1.0f, 0.5f}) {
        Object& o = Object::create("ball");
        o.add<CircleCollider>();
        auto& body = o.add<Rigidbody>();
        Time::scale = scale;
        run(1.0f);
        // Gravity sees scaled time: at scale 0.5 the run lasts 0.5 s for the body, so it falls
        // about 1.23 and reaches a speed of about 4.9.
        const float seconds = 1.0f * scale;
        EXPECT_THAT(o.position().y, FloatNear(-0.5f * 9.81f * seconds * seconds, 0.15f)) << scale;
        EXPECT_THAT(body.velocity().y, FloatNear(-9.81f * seconds, 0.25f)) << scale;
        // Clears the first ball and the changed scale, so that the second pass does not inherit
        // them.
        Loop::shut_down();
        Time::reset();
    }
}

TEST_F(Bodies, ImpulseForceAndTeleportMoveTheBody) {
    Object& o = Object::create("shot");
    o.add<CircleCollider>().set_radius(0.25f);
    auto& body = o.add<Rigidbody>(Rigidbody::Options{.gravity_scale = 0, .mass = 2});
    body.add_impulse({4, 0});
    EXPECT_THAT(body.velocity().x, FloatNear(2, 1e-5f)) << "velocity is impulse over mass";
    run(0.5f);
    EXPECT_THAT(o.position().x, FloatNear(1, 0.05f));

    o.set_position(glm::vec2(-5, 3));
    // The velocity of 2 from the impulse would otherwise carry the body away from its new place
    // during the frame.
    body.set_velocity({0, 0});
    frame();
    EXPECT_THAT(o.position().x, FloatNear(-5, 1e-4f));
    EXPECT_EQ(Physics::overlap_point({-5, 3})->object().name(), "shot");

    for (int i = 0; i < 10; ++i) {
        // A force acts for one step, so it is added again before each. Force 4 on mass 2 adds 2 *
        // fixed_delta to the velocity per step.
        body.add_force({0, 4});  // each physics step, as a hook would
        frame(Time::fixed_delta);
    }
    EXPECT_THAT(body.velocity().y, FloatNear(4.0f / 2 * 10 * Time::fixed_delta, 1e-3f));
}

TEST_F(Bodies, RemovingTheBodyLeavesItsCollidersBodylessUnderTheBoard) {
    Object& board = Object::create("board");
    Object& o = Object::create("shot");
    auto& circle = o.add<CircleCollider>();
    o.add<Rigidbody>(Rigidbody::Options{.gravity_scale = 0});
    EXPECT_NE(circle.attached_rigidbody(), nullptr);
    o.set_parent(&board);
    o.remove(*o.get<Rigidbody>());
    frame();
    EXPECT_EQ(circle.attached_rigidbody(), nullptr);
    board.set_position(glm::vec2(0, 4));
    // The query runs before the next frame and already finds the circle at the board's new place.
    EXPECT_EQ(Physics::overlap_point({0, 4}).get(), &circle);
    frame();
    EXPECT_THAT(o.position().y, FloatNear(4, 1e-5f));
}

TEST_F(Bodies, BodyNotSimulatedTakesNoPart) {
    Object& o = Object::create("ball");
    o.add<CircleCollider>();
    auto& body = o.add<Rigidbody>();
    body.set_simulated(false);
    run(0.5f);
    EXPECT_EQ(o.position().y, 0);
    EXPECT_FALSE(Physics::overlap_point({0, 0}));
    body.set_simulated(true);
    // No frame lies between switching the simulation on and this query, so the collider is back at
    // once.
    EXPECT_TRUE(Physics::overlap_point({0, 0}));
    run(0.2f);
    EXPECT_LT(o.position().y, 0);
}

}  // namespace
}  // namespace gb
