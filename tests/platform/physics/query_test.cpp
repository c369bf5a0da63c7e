/*
 * Asks the physics world about rays, segments, swept circles and overlaps, and compares the hits
 * with distances worked out by hand. Most tests place body-less colliders through circle() and
 * box() and query at once without running a frame, so changes to the scene must be visible to the
 * very next query. names() reduces a result to object names in the order returned, which lets one
 * comparison check both content and sorting. Layer names and the matrix are shared state, so the
 * fixture resets them around each test.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

struct Queries : EngineFixture {
    Queries() { Layers::reset(); }
    ~Queries() override { Layers::reset(); }

    static Object& circle(std::string name, glm::vec2 at, float radius = 0.5f, Object* parent = nullptr) {
        Object& o = Object::create(std::move(name), parent);
        o.set_position(at);
        o.add<CircleCollider>().set_radius(radius);
        return o;
    }
    static Object& box(std::string name, glm::vec2 at, glm::vec2 size, Object* parent = nullptr) {
        Object& o = Object::create(std::move(name), parent);
        o.set_position(at);
        o.add<BoxCollider>().set_size(size);
        return o;
    }
    // Serves the overlap queries, whose results refer to colliders. Ray results take the overload
    // below, because a RaycastHit names its object directly.
    template <class Hits>
    static std::vector<std::string> names(const Hits& hits) {
        std::vector<std::string> list;
        list.reserve(hits.size());
        for (auto& hit : hits) list.push_back(hit->object().name());
        return list;
    }
    static std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> list;
        list.reserve(hits.size());
        for (auto& hit : hits) list.push_back(hit.object->name());
        return list;
    }
};

TEST_F(Queries, RayListsEachObjectOnceNearestFirstWithTriggersAndTheColliderItStartsIn) {
    // Created far to near, so that the order cannot come from creation.
    Object& trigger = circle("trigger", {5, 0});
    trigger.get<CircleCollider>()->set_trigger(true);
    Object& bubble = circle("bubble", {2, 0});
    bubble.add<BoxCollider>().set_size({0.8f, 0.8f});  // a second, smaller collider on the same object
    circle("caller", {0, 0}, 0.3f);
    circle("aside", {2, 3});

    // The direction has length 3, yet the distances below are in world units, so its length does
    // not scale them. The ray starts inside "caller", which is therefore listed first at distance
    // 0.
    auto hits = Physics::raycast_all({0, 0}, {3, 0});
    ASSERT_THAT(names(hits), ElementsAre("caller", "bubble", "trigger"));
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_THAT(hits[1].distance, FloatNear(1.5f, 1e-5f));
    // The circle's edge is at x = 1.5 and the box's at 1.6; the object is listed once, with the
    // nearer of its colliders.
    EXPECT_EQ(hits[1].collider.get(), bubble.get<CircleCollider>());
    EXPECT_THAT(hits[1].point.x, FloatNear(1.5f, 1e-5f));
    EXPECT_THAT(hits[1].normal.x, FloatNear(-1, 1e-5f));
    EXPECT_THAT(hits[2].distance, FloatNear(4.5f, 1e-5f));

    EXPECT_EQ(Physics::raycast({0, 0}, {1, 0}).object->name(), "caller");
    // From x = 0.5, outside the caller's radius of 0.3, the bubble's edge is 1.0 away: a limit of
    // 1.2 reaches it and 0.9 does not.
    EXPECT_EQ(Physics::raycast({0.5f, 0}, {1, 0}, 1.2f).object->name(), "bubble");
    EXPECT_FALSE(Physics::raycast({0.5f, 0}, {1, 0}, 0.9f));
    EXPECT_FALSE(Physics::raycast({0, 10}, {1, 0}));
}

TEST_F(Queries, LinecastEndsAtItsSegmentAndGivesFractions) {
    box("wall", {4, 0}, {1, 10});
    circle("far", {8, 0});
    // The wall's face is at x = 3.5, halfway along the segment. The edge of "far" is at 7.5, past
    // the end at 7.
    auto hits = Physics::linecast_all({0, 0}, {7, 0});
    ASSERT_THAT(names(hits), ElementsAre("wall"));
    EXPECT_THAT(hits[0].fraction, FloatNear(3.5f / 7, 1e-5f));
    EXPECT_THAT(hits[0].normal.x, FloatNear(-1, 1e-5f));
    EXPECT_EQ(Physics::linecast({0, 0}, {9, 0}).object->name(), "wall");
    EXPECT_FALSE(Physics::linecast({0, 0}, {3, 0}));
}

// A swept circle meets what a ray would slip past: the gap between two circles, the corner of a box.
TEST_F(Queries, CirclecastTouchesWhatItsBodyMeetsAndGivesTheCentreThere) {
    // The circles leave a gap from x = -0.08 to 0.08. A ray at x = 0 slips through, while a circle
    // of radius 0.1 is 0.2 wide and cannot.
    circle("left", {-0.3f, 2}, 0.22f);
    circle("right", {0.3f, 2}, 0.22f);
    box("corner", {1.5f, 4}, {1, 1});
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, 1}, 3));

    const RaycastHit gap = Physics::circlecast({0, 0}, 0.1f, {0, 1}, 3);
    ASSERT_TRUE(gap);
    // Its centre stops where it is 0.32 from a neighbour's centre: 0.3 aside, so sqrt(0.32^2 - 0.3^2) below.
    const float below = std::sqrt(0.32f * 0.32f - 0.09f);
    EXPECT_THAT(gap.distance, FloatNear(2 - below, 1e-4f));
    EXPECT_THAT(gap.centroid.y, FloatNear(2 - below, 1e-4f));
    // Both neighbours are equally near, so the check uses whichever one was reported: the point
    // must lie on its edge, 0.22 from its centre.
    EXPECT_THAT(glm::distance(gap.point, glm::vec2(gap.object->position())), FloatNear(0.22f, 1e-4f));

    // Past the box's side but within the radius of its lower-left corner (1, 3.5).
    const RaycastHit corner = Physics::circlecast({0.8f, 3}, 0.3f, {0, 1}, 3);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner.object->name(), "corner");
    // At the first touch the corner is exactly one radius from the centre. Growing the box by 0.3
    // on each side without rounding its corners would stop the circle too early, at y = 3.2
    // instead of about 3.28.
    EXPECT_THAT(glm::distance(corner.centroid, glm::vec2(1, 3.5f)), FloatNear(0.3f, 1e-4f));
    EXPECT_THAT(corner.point.x, FloatNear(1, 1e-4f));
    // A radius of 0.1 reaches x = 0.9 and passes the box, whose side is at 1.
    EXPECT_FALSE(Physics::circlecast({0.8f, 3}, 0.1f, {0, 1}, 3));

    // Beside its face: the grown side is met first, at 0.3 below the face.
    const RaycastHit face = Physics::circlecast({1.5f, 0}, 0.3f, {0, 1}, 10);
    ASSERT_TRUE(face);
    EXPECT_THAT(face.distance, FloatNear(3.2f, 1e-4f));
    EXPECT_THAT(face.normal.y, FloatNear(-1, 1e-4f));

    // Touching at the start.
    EXPECT_FLOAT_EQ(Physics::circlecast({0, 1.8f}, 0.2f, {1, 0}).distance, 0);
    // The sweep goes on past its first hit and lists both circles, though a real body would be
    // held there.
    EXPECT_EQ(Physics::circlecast_all({0, 0}, 0.1f, {0, 1}, 10).size(), 2u);
}

TEST_F(Queries, MasksSelectLayersByNameAndNumber) {
    Layers::set_name(9, "Ball");
    Layers::set_name(14, "Border");
    circle("ball", {2, 0}).set_layer(9);
    box("border", {4, 0}, {1, 1}).set_layer(14);
    circle("cell", {3, 0}).set_layer(10);
    EXPECT_EQ(Layers::number("Border"), 14);
    EXPECT_EQ(Layers::name(9), "Ball");
    EXPECT_EQ(Layers::number("Nope"), -1);
    // An unknown name adds no bit. Its number is -1, which must not be used as a shift.
    EXPECT_EQ(Layers::mask({"Ball", "Border", "Nope"}), (1u << 9) | (1u << 14));

    // The ball at x = 2 is outside the mask and does not hide the border behind it.
    EXPECT_THAT(names(Physics::raycast_all({0, 0}, {1, 0}, 10, Layers::mask({"Border"}))), ElementsAre("border"));
    EXPECT_THAT(names(Physics::raycast_all({0, 0}, {1, 0}, 10, Layers::mask({"Ball", "Border"}))),
                ElementsAre("ball", "border"));
    EXPECT_THAT(names(Physics::overlap_circle_all({3, 0}, 0.2f, 1u << 10)), ElementsAre("cell"));
}

TEST_F(Queries, MovesLayersAndEnableChangesAreSeenWithoutAStep) {
    // Solid colliders and triggers go through the same changes, since both must follow them
    // without a step.
    for (bool trigger : {false, true}) {
        Object& ball = circle("ball", {2, 0});
        ball.get<CircleCollider>()->set_trigger(trigger);
        ball.set_position(glm::vec2(2, 5));
        EXPECT_FALSE(Physics::raycast({0, 0}, {1, 0})) << trigger;
        EXPECT_EQ(Physics::raycast({0, 5}, {1, 0}).object->name(), "ball") << trigger;

        ball.set_layer(3);
        // The inverted mask takes in each layer but 3, so a collider still filed under its old
        // layer would be found here.
        EXPECT_FALSE(Physics::overlap_point({2, 5}, ~(1u << 3))) << trigger;
        EXPECT_TRUE(Physics::overlap_point({2, 5}, 1u << 3)) << trigger;
        EXPECT_EQ(Physics::raycast({0, 5}, {1, 0}, Physics::kUnlimited, 1u << 3).object->name(), "ball") << trigger;

        ball.get<CircleCollider>()->set_enabled(false);
        EXPECT_FALSE(Physics::overlap_point({2, 5})) << trigger;
        ball.get<CircleCollider>()->set_enabled(true);
        // The collider itself is enabled again by now, so it is the inactive object that hides it.
        ball.set_active(false);
        EXPECT_FALSE(Physics::overlap_point({2, 5})) << trigger;
        ball.set_active(true);
        ball.get<CircleCollider>()->set_radius(2);
        // With radius 2 the ball reaches x = 4 and contains 3.9; with the old radius of 0.5 it
        // ended at 2.5.
        EXPECT_EQ(Physics::overlap_point({3.9f, 5}).get(), ball.get<CircleCollider>()) << trigger;
        Loop::shut_down();
    }
    EXPECT_EQ(callback_errors(), 0);
}

TEST_F(Queries, OverlapTestsShapesNotCentresNearestSurfaceFirst) {
    box("long", {0, 3}, {10, 1});       // its centre is far, its edge 2.5 away
    circle("near", {0, -1}, 0.5f);      // its edge 0.5 away
    circle("inside", {0.2f, 0}, 0.1f);  // contains nothing but lies inside the circle
    circle("out", {0, -4}, 0.5f);
    // Sorted by the gap to the surface: 0.1, 0.5 and 2.5. By centres "long" would be 3 away and
    // drop out of the radius of 2.6; "out" is 3.5 away even at its edge.
    EXPECT_THAT(names(Physics::overlap_circle_all({0, 0}, 2.6f)), ElementsAre("inside", "near", "long"));
    EXPECT_EQ(Physics::overlap_circle({0, 0}, 1)->object().name(), "inside");
    EXPECT_FALSE(Physics::overlap_circle({5, -3}, 0.5f));
}

TEST_F(Queries, BodylessCollidersFollowAMovingScaledRotatedParent) {
    Object& board = Object::create("board");
    Object& cell = box("cell", {1, 0}, {0.6f, 0.52f}, &board);
    circle("bubble", {-1, 0}, 0.25f, &board);
    // Scaling the parent moves its children as well as enlarging them: the cell's offset of 1
    // becomes 2.
    board.set_local_scale(2);
    board.set_position(glm::vec2(0, 10));
    // The cell now spans 1.2 x 1.04 around (2, 10); the bubble has radius 0.5 at (-2, 10).
    EXPECT_TRUE(Physics::overlap_point({2.55f, 10.5f}));
    EXPECT_FALSE(Physics::overlap_point({2.65f, 10}));
    EXPECT_EQ(Physics::overlap_point({-2.45f, 10})->object().name(), "bubble");
    EXPECT_FALSE(Physics::overlap_point({1, 0}));

    board.set_local_rotation(90);  // the cell is now upright at (0, 12)
    // Turned, the cell reaches 0.52 to each side and 0.6 up and down. This point lies inside it
    // but above an unturned cell, and the next one lies outside it but within an unturned one, so
    // together they prove that the shape turned and not just its centre.
    EXPECT_EQ(Physics::overlap_point({0.5f, 12.55f})->object().name(), "cell");
    EXPECT_FALSE(Physics::overlap_point({0.55f, 12.5f}));
    EXPECT_EQ(cell.get<BoxCollider>()->attached_rigidbody(), nullptr);
}

}  // namespace
}  // namespace gb
