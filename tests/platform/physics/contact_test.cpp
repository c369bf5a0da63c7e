/*
 * Covers what ContactListener components are told when colliders meet: who hears it, how often,
 * with which point and normal, and how layers, moving parents and destruction affect it. shot()
 * builds a moving body and target() a body-less object, both with two colliders and a Listener.
 * Listeners write short sentences into the shared g_heard, which tests compare after running the
 * engine. That list and the layer matrix outlive a single test, so the fixture resets them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Holds one line per enter or exit in the order of the calls, such as "shot enters bubble", with
// the hearing object first.
std::vector<std::string> g_heard;

struct Listener : Component, ContactListener {
    void on_trigger_enter(const Contact& c) override { note("enters", c); }
    void on_trigger_exit(const Contact& c) override { note("leaves", c); }
    void on_collision_enter(const Contact& c) override {
        note("hits", c);
        point = c.point;
        normal = c.normal;
    }
    void on_collision_exit(const Contact& c) override { note("parts from", c); }
    // Stays are counted and not written down, because their number depends on the physics steps
    // and would swamp g_heard.
    void on_trigger_stay(const Contact&) override { ++stays; }
    int stays = 0;
    void note(const char* what, const Contact& c) {
        g_heard.push_back(object().name() + " " + what + " " + c.other_object->name());
    }
    glm::vec2 point{0}, normal{0};
};

struct Contacts : EngineFixture {
    Contacts() {
        Layers::reset();
        g_heard.clear();
    }
    ~Contacts() override { Layers::reset(); }

    // A body with a circle and a box, as a flying bubble has.
    static Object& shot(glm::vec2 at, glm::vec2 velocity) {
        Object& o = Object::create("shot");
        o.set_position(at);
        // Circle and box overlap on purpose. Two such objects can touch through up to four pairs
        // of colliders, and the tests expect one message per pair of objects.
        o.add<CircleCollider>().set_radius(0.25f);
        o.add<BoxCollider>().set_size({0.4f, 0.4f});
        o.add<Rigidbody>(Rigidbody::Options{.gravity_scale = 0, .freeze_rotation = true}).set_velocity(velocity);
        o.add<Listener>();
        return o;
    }
    static Object& target(std::string name, glm::vec2 at, bool trigger) {
        Object& o = Object::create(std::move(name));
        o.set_position(at);
        o.add<CircleCollider>().set_radius(0.3f);
        o.add<BoxCollider>().set_size({0.5f, 0.5f});
        for (Collider* c : o.get_all<Collider>()) c->set_trigger(trigger);
        o.add<Listener>();
        return o;
    }
};

TEST_F(Contacts, TriggerIsToldOncePerPairOfObjectsToBothAndEndsOnce) {
    // The shot covers 5 units in the run: it touches the bubble at x = 1.45 and leaves it at 2.55,
    // so both enter and exit fall within that second.
    Object& s = shot({0, 0}, {5, 0});
    target("bubble", {2, 0}, true);
    run(1.0f);
    // Overlapping for about (0.55 + 0.55) / 5 s, one stay a step.
    EXPECT_THAT(s.get<Listener>()->stays, ::testing::AllOf(::testing::Ge(9), ::testing::Le(12)));
    EXPECT_THAT(g_heard,
                ElementsAre("shot enters bubble", "bubble enters shot", "shot leaves bubble", "bubble leaves shot"));
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Contacts, FastShotHearsTheTriggerWithinATenthOfFirstTouch) {
    struct Stopper : Component, ContactListener {
        float x = 0;
        void on_trigger_enter(const Contact&) override {
            // Records where the object stands during the callback, which shows how late the news
            // comes.
            x = object().position().x;
            get<Rigidbody>()->set_velocity({0, 0});
        }
    };
    // The shifted starts make the steps fall at different distances from the bubble, so that a
    // lucky alignment cannot hide a late report.
    for (float start : {0.0f, 0.013f, 0.031f, 0.047f}) {
        Object& o = shot({start, 0}, {20, 0});
        auto& stopper = o.add<Stopper>();
        target("bubble", {5, 0}, true);
        run(0.5f);
        // The bubble's radius is 0.3 and the shot's 0.25, so they first touch at x = 4.45. At 20
        // units a second the allowed 0.1 is 5 ms of travel; without the stop the shot would end
        // near x = 10.
        const float first_touch = 5 - 0.3f - 0.25f;
        EXPECT_GE(stopper.x, first_touch - 1e-4f) << start;
        EXPECT_LE(stopper.x, first_touch + 0.1f) << start;
        EXPECT_LT(o.position().x, first_touch + 0.1f) << "stopping in the callback holds the shot";
        // Empties the scene, or the next shot would meet the bubble of this pass too.
        Loop::shut_down();
    }
}

TEST_F(Contacts, SolidCollisionReportsPointAndNormalToBoth) {
    Object& floor = Object::create("floor");
    floor.add<BoxCollider>().set_size({10, 1});  // body-less
    floor.add<Listener>();
    Object& ball = Object::create("ball");
    ball.set_position(glm::vec2(0, 2));
    ball.add<CircleCollider>().set_radius(0.5f);
    ball.add<Rigidbody>();
    auto& heard = ball.add<Listener>();
    run(1.5f);
    // One line each, although the ball stays on the floor for the rest of the run: resting does
    // not count as new hits.
    ASSERT_THAT(g_heard, UnorderedElementsAre("floor hits ball", "ball hits floor"));
    // The normal points towards the listener, so the ball hears +1 and the floor -1 for the same
    // contact. The floor's top is at y = 0.5, and the ball's centre rests 0.5 above that.
    EXPECT_THAT(heard.normal.y, FloatNear(1, 1e-4f));
    EXPECT_THAT(heard.point.y, FloatNear(0.5f, 0.05f));
    EXPECT_THAT(floor.get<Listener>()->normal.y, FloatNear(-1, 1e-4f));
    EXPECT_THAT(ball.position().y, FloatNear(1, 0.05f)) << "it rests on the floor";
}

TEST_F(Contacts, LayerMatrixDecidesContactsAndTriggers) {
    // The matrix is symmetric: set here as (17, 9), it is read below as (9, 17). The shot
    // therefore crosses "passed" unheard and is stopped by the wall behind it.
    Layers::set_collides(17, 9, false);
    Object& s = shot({0, 0}, {5, 0});
    s.set_layer(17);
    target("passed", {1, 0}, true).set_layer(9);
    target("wall", {2.5f, 0}, false).set_layer(14);
    run(1.0f);
    EXPECT_THAT(g_heard, UnorderedElementsAre("wall hits shot", "shot hits wall"));
    EXPECT_FALSE(Layers::collides(9, 17));
    EXPECT_TRUE(Layers::collides(9, 14));
}

TEST_F(Contacts, BodylessTriggerSensesBodylessCollidersScrollingWithTheirParent) {
    Object& bottom = target("bottom", {0, -3}, true);
    Object& board = Object::create("board");
    for (int i = 0; i < 3; ++i) {
        Object& bubble = Object::create("ball" + std::to_string(i), &board);
        // The balls sit on a diagonal, so once the board has moved down by 3 only ball0 is at the
        // sensor's (0, -3); ball1 is then at (1, -2), out of reach.
        bubble.set_local_position(glm::vec2(i, i));
        bubble.add<CircleCollider>().set_radius(0.25f);
        bubble.add<Listener>();
    }
    frame();
    EXPECT_THAT(g_heard, IsEmpty());
    board.set_position(glm::vec2(0, -3));
    run(0.1f);
    EXPECT_THAT(g_heard, UnorderedElementsAre("bottom enters ball0", "ball0 enters bottom"));
    (void)bottom;
}

TEST_F(Contacts, ReLayeredTriggerPairsByItsNewLayer) {
    Layers::set_collides(13, 14, false);
    Object& sensor = target("sensor", {0, 0}, true);
    sensor.set_layer(14);
    // The two overlap from the start and never move, so what is heard later comes from the change
    // of layer alone.
    Object& bubble = target("bubble", {0.2f, 0}, true);
    bubble.set_layer(13);
    run(0.1f);
    EXPECT_THAT(g_heard, IsEmpty());
    bubble.set_layer(9);
    run(0.05f);
    EXPECT_THAT(g_heard, UnorderedElementsAre("sensor enters bubble", "bubble enters sensor"));
    g_heard.clear();
    bubble.set_layer(13);
    run(0.05f);
    // The shapes still overlap here; a pair that its layers no longer allow ends with an ordinary
    // exit.
    EXPECT_THAT(g_heard, UnorderedElementsAre("sensor leaves bubble", "bubble leaves sensor"));
}

TEST_F(Contacts, DestroyingAndDisablingInsideCallbacksIsSafe) {
    struct Destroyer : Component, ContactListener {
        void on_trigger_enter(const Contact& c) override {
            // Disables the other collider, then destroys its object and the listener's own, all
            // while the contact is still being reported.
            c.other->set_enabled(false);
            Object::destroy(*c.other_object);
            Object::destroy(object());
        }
    };
    Object& s = shot({0, 0}, {10, 0});
    s.add<Destroyer>();
    Ref<Object> shooter(s);
    // The shot would reach "b" within the run if it lived on, so "b" surviving shows that the shot
    // was gone after "a". A Ref turns false once its object is destroyed, which makes it fit to
    // ask afterwards.
    Ref<Object> a(target("a", {1, 0}, true)), b(target("b", {3, 0}, true));
    run(0.5f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(shooter);
    EXPECT_TRUE(b);
    EXPECT_EQ(callback_errors(), 0);
}

}  // namespace
}  // namespace gb
