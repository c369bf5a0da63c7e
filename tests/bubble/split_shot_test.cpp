// The split shot: two side bubbles at 33 degrees either side of the aim, leaving before the main bubble.

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace gb {
namespace {

constexpr float kSide = 0.5759587f;

TEST(SplitShotAim, SideBubblesTurnTheRestOfTheAimAndStayAboveTheFloor) {
    struct Case {
        glm::vec3 release;
        float angle;
        glm::vec3 start, destination;
    };
    // Straight up from the catapult: starts 0.8 up, aims 3.35 further, turned by 33 degrees either way.
    const Case cases[] = {
        {{0, 1, 0}, -kSide, {0, -2.35f, 0}, {1.8245f, 0.4595f, 0}},
        {{0, 1, 0}, kSide, {0, -2.35f, 0}, {-1.8245f, 0.4595f, 0}},
        // Nearly level to the right: the left side bubble would aim below the floor.
        {{3, -2.9f, 0}, -kSide, {0.7972f, -3.0836f, 0}, {2.7446f, -1.9f, 0}},
    };
    for (const Case& c : cases) {
        const SplitShot side = split_shot(c.release, {0, -3.15f, 0}, c.angle);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(side.start[i], c.start[i], 1e-3f) << c.angle;
            EXPECT_NEAR(side.destination[i], c.destination[i], 1e-3f) << c.angle;
        }
    }
}

struct SplitShot_ : BoardFixture {};

// The pointer moves on before the launch; the side bubbles still go where the aim lines showed at the release.
TEST_F(SplitShot_, SideBubblesAimAtTheReleasePointAndOneMoveIsSpent) {
    // A row that the side bubbles' rays meet too.
    for (int x = -5; x <= 5; ++x) place_at({0.6f * x, 1.2f}, BallColor::green);
    line->multi_ball = true;
    level->yellowBall = true;
    ball& shot = load(BallColor::item_sun);
    shot.object().set_name("ballShot");
    const glm::vec2 release{0.3f, 0.5f};
    tap_at(release);
    Input::feed_move(0, screen({-3, 4}));
    seconds_pass(0.3f);

    int sides = 0;
    for (int layer : {22, 23}) {
        for (Object* root : Camera::main()->object().children()) {
            if (root->layer() != layer) continue;
            ++sides;
            const ball* side = root->get<ball>();
            const float angle = layer == 22 ? -kSide : kSide;
            const SplitShot expected = split_shot(shot.worldPos, {0, -3.15f, 0}, angle);
            EXPECT_EQ(root->name(), "ballShot");
            EXPECT_EQ(root->tag(), "item_sun");
            EXPECT_NEAR(side->target.x, expected.destination.x, 1e-4f) << layer;
            EXPECT_NEAR(side->target.y, expected.destination.y, 1e-4f) << layer;
            EXPECT_TRUE(side->newBall && side->setTarget);
        }
    }
    EXPECT_EQ(sides, 2);
    EXPECT_NEAR(shot.worldPos.x, release.x, 0.02f);
    EXPECT_EQ(LevelData::limitAmount, 19) << "three bubbles, one move";
}

TEST_F(SplitShot_, ASplitShotMayNotBeReleasedAsLowAsAPlainOne) {
    level->yellowBall = true;
    ball& shot = load(BallColor::item_sun);
    tap_at({0, -1.95f});
    EXPECT_TRUE(shot.setTarget);
}

TEST_F(SplitShot_, SideBubblesCarryTheOtherItemsAsVisuals) {
    ball& side = place_at({0, 0}, BallColor::item_sun);
    side.SetYellowBoost({true, false, true, true});
    ASSERT_EQ(side.object().child_count(), 3u);
    EXPECT_EQ(side.object().child(1).name(), "Balls/13");
    EXPECT_EQ(side.object().child(2).name(), "Balls/16");
    EXPECT_TRUE(side.setTarget);
}

}  // namespace
}  // namespace gb
