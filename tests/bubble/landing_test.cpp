// Many random shots at one board: each one settles in a free cell, and a shot that had an aim lock lands beside it,
// straight or off a wall.

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "platform/system/random.h"

namespace gb {
namespace {

struct Landing : BoardFixture {};

TEST_F(Landing, RandomShotsLandBesideTheirAimLock) {
    make_cells(12);
    RandomStream random(7);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 12; ++c)
            if (!(r % 2 == 1 && c == 11) && (r < 3 || random.value() < 0.6f)) place(r, c, BallColor::red);

    constexpr int kShots = 150;
    int locked = 0, beside = 0;
    for (int i = 0; i < kShots; ++i) {
        LevelData::limitAmount = 20;  // moves never run out here: the last one would end the level
        ball& shot = load();
        const glm::vec2 aim{random.range(-3.5f, 3.5f), random.range(-1.8f, 5.3f)};
        tap_at(aim);
        ASSERT_TRUE(shot.setTarget) << "shot " << i << " at " << aim.x << "," << aim.y;
        const Ref<ball> lock = shot.targetBall;
        for (int f = 0; f < 240 && (shot.newBall || shot.findMesh); ++f) app.step();
        ASSERT_TRUE(shot.mesh) << "shot " << i << " found no cell";
        Box& taken = *shot.mesh->get<Box>();
        EXPECT_EQ(taken.Busy().get(), &shot.object());
        if (lock && lock->mesh) {
            ++locked;
            const float apart = glm::distance(glm::vec2(taken.object().position()), glm::vec2(lock->mesh->position()));
            if (apart < 0.65f)
                ++beside;
            else
                ADD_FAILURE() << "shot " << i << " at " << aim.x << "," << aim.y << " landed " << apart << " away";
        }
        // The board stays as it was for the next shot.
        taken.Busy({});
        Object::destroy(shot.object());
        seconds_pass(1);
    }
    EXPECT_GT(locked, kShots / 2);
    EXPECT_EQ(beside, locked);
}

}  // namespace
}  // namespace gb
