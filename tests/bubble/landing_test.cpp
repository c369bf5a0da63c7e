// Many random shots at one board, shallow ones off both walls among them: each one settles in a free cell, a shot
// that had an aim lock lands beside it, straight or off a wall, and a shot without one flies through no bubble.

#include <cstdio>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "platform/system/random.h"

namespace gb {
namespace {

struct Landing : BoardFixture {
    // Closer to a board bubble's centre than this, a flying shot has met it (their bodies touch 0.425 apart
    // upright and 0.55 side by side, and a physics step carries a shot 0.4 at most).
    static constexpr float kThrough = 0.25f;

    static float distance_to_segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
        const glm::vec2 ab = b - a;
        const float along = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
        return glm::distance(p, a + along * ab);
    }
    static bool locked(const ball& shot) {
        const ball* lock = shot.targetBall.get();
        return lock && !lock->Destroyed() && lock->object().layer() == kBall;
    }
    // Where the board bubble stands whose centre the shot passed from `from` to `to`, if any.
    std::optional<glm::vec2> passed_through(const ball& shot, glm::vec2 from, glm::vec2 to) const {
        for (const ball* b : board->get_all_in_children<ball>())
            if (b != &shot && b->object().layer() == kBall &&
                distance_to_segment(b->object().position(), from, to) < kThrough)
                return glm::vec2(b->object().position());
        return std::nullopt;
    }
};

TEST_F(Landing, RandomShotsLandBesideTheirAimLock) {
    make_cells(12);
    RandomStream random(7);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 12; ++c)
            if (!(r % 2 == 1 && c == 11) && (r < 3 || random.value() < 0.6f)) place(r, c, BallColor::red);

    constexpr int kShots = 150;
    int withLock = 0, unlocked = 0, beside = 0;
    for (int i = 0; i < kShots; ++i) {
        LevelData::limitAmount = 20;  // moves never run out here: the last one would end the level
        ball& shot = load();
        // Down to just above the tracking zone's floor: 19 degrees at the walls.
        const glm::vec2 aim{random.range(-3.5f, 3.5f), random.range(-1.95f, 5.3f)};
        tap_at(aim);
        ASSERT_TRUE(shot.setTarget) << "shot " << i << " at " << aim.x << "," << aim.y;
        const Ref<ball> lock = shot.targetBall;
        if (!lock) ++unlocked;
        glm::vec2 last = shot.object().position();
        std::optional<glm::vec2> through;
        for (int f = 0; f < 240 && (shot.newBall || shot.findMesh); ++f) {
            app.step();
            const glm::vec2 now = shot.object().position();
            if (!through && shot.setTarget && !locked(shot)) through = passed_through(shot, last, now);
            last = now;
        }
        if (through)
            ADD_FAILURE() << "shot " << i << " at " << aim.x << "," << aim.y << " flew through the bubble at "
                          << through->x << "," << through->y;
        ASSERT_TRUE(shot.mesh) << "shot " << i << " found no cell";
        Box& taken = *shot.mesh->get<Box>();
        EXPECT_EQ(taken.Busy().get(), &shot.object());
        if (lock && lock->mesh) {
            ++withLock;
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
    EXPECT_GT(withLock, kShots / 2);
    EXPECT_GT(unlocked, 0);
    EXPECT_EQ(beside, withLock);
    std::printf("landing: %d shots with an aim lock, %d without\n", withLock, unlocked);
}

}  // namespace
}  // namespace gb
