// Many random shots, a tenth of them split shots, at a board of three colours and a few clouds, each matched,
// popped and dropped: once a turn has settled no cell holds two bubbles, every cell's bubble sits in it, and every
// bubble left hangs from the top or from a group that holds both a cloud and a colour.

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/system/random.h"
#include "pop_fixture.h"

namespace gb {
namespace {

struct Settle : PopFixture {
    bool hangs(ball& b) {
        level->controlArray.clear();
        level->existColorball = level->existCloudball = false;
        std::vector<Ref<Object>> group;
        return b.checkNearestBall(group);
    }

    void expect_settled(int shot) {
        const auto board = on_board();
        for (size_t i = 0; i < board.size(); ++i) {
            ball& b = *board[i];
            for (size_t j = i + 1; j < board.size(); ++j)
                EXPECT_GT(glm::distance(glm::vec2(b.object().position()), glm::vec2(board[j]->object().position())),
                          0.3f)
                    << "shot " << shot << ": two bubbles in one cell";
            ASSERT_TRUE(b.mesh) << "shot " << shot << ": a board bubble without a cell";
            EXPECT_EQ(b.mesh->get<Box>()->Busy().get(), &b.object()) << "shot " << shot;
            EXPECT_TRUE(hangs(b)) << "shot " << shot << ": a bubble hangs unsupported at " << b.object().position().x
                                  << "," << b.object().position().y;
        }
        for (const Ref<Box>& square : creator->squares) {
            const Box* box = square ? square.get() : nullptr;
            if (box && box->Busy()) {
                EXPECT_EQ(box->Busy()->layer(), kBall) << "shot " << shot << ": a cell holds a bubble that has left";
            }
        }
    }
};

TEST_F(Settle, RandomShotsLeaveASoundBoard) {
    make_cells(14);
    RandomStream random(23);
    constexpr BallColor kColours[] = {BallColor::red, BallColor::blue, BallColor::green};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 12; ++c)
            if (!(r % 2 == 1 && c == 11))
                place(r, c, random.value() < 0.08f ? BallColor::cloud : kColours[random.range(0, 3)]);
    settle_board();

    constexpr int kShots = 200;
    int pops = 0;
    for (int i = 0; i < kShots && !on_board().empty(); ++i) {
        LevelData::limitAmount = 20;  // moves never run out here: the last one would end the level
        const int before = level->score;
        // Every tenth shot is a split shot: three bubbles land in the one turn.
        const bool split = i % 10 == 9;
        line->multi_ball = level->yellowBall = split;
        ball& shot = load(split ? BallColor::item_sun : kColours[random.range(0, 3)]);
        tap_at({random.range(-3.5f, 3.5f), random.range(-1.8f, 5.3f)});
        Ref<ball> flying = &shot;
        for (int f = 0; f < 300 && flying && (flying->newBall || flying->findMesh); ++f) app.step();
        seconds_pass(3);
        line->multi_ball = level->yellowBall = false;
        ASSERT_TRUE(level->nextShoot) << "shot " << i << " left the next shot blocked";
        if (level->score > before) ++pops;
        expect_settled(i);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(pops, 10);
}

}  // namespace
}  // namespace gb
