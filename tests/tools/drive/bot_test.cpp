// The bot's choice of aim on small boards it can see whole.

#include "drive/bot.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace gb::drive {
namespace {

// A row of bubbles at height y, centres 0.6 apart from x0.
void row(SeenBoard& board, float y, float x0, const std::vector<std::string>& colours) {
    for (size_t i = 0; i < colours.size(); ++i)
        board.bubbles.push_back({{x0 + 0.6f * static_cast<float>(i), y}, colours[i]});
}

TEST(Bot, AStraightShotStopsAtTheFirstBubbleOnItsWay) {
    SeenBoard board;
    row(board, 3, -0.3f, {"red", "red"});
    const auto landing = trace_shot(board, {0, 1});
    ASSERT_TRUE(landing && landing->touched);
    EXPECT_LT(landing->at.y, 3);
    EXPECT_NEAR(glm::distance(landing->at, board.bubbles[*landing->touched].at), 0.6f, 1e-4f);
}

TEST(Bot, AShotThatMissesEveryBubbleBouncesOffTheWallOnce) {
    SeenBoard board;
    row(board, 5, -3.3f, {"red"});
    // Steeply to the right: the wall sends it back to the left, up to the top row.
    const auto landing = trace_shot(board, {0.8f, 1});
    ASSERT_TRUE(landing);
    EXPECT_LT(landing->at.x, 3.6f);
}

TEST(Bot, ItAimsAtTheGroupOfItsColourAndSwapsForABetterOne) {
    SeenBoard board;
    board.loaded = "blue";
    row(board, 4, -3.3f,
        {"red", "red", "green", "green", "green", "green", "green", "green", "red", "red", "red", "red"});
    row(board, 3.48f, -3.0f,
        {"blue", "blue", "green", "green", "green", "green", "green", "green", "green", "green", "green"});
    const auto aim = choose_aim(board);
    ASSERT_TRUE(aim);
    EXPECT_FALSE(aim->swap_first);
    const auto landing = trace_shot(board, aim->release - board.cannon);
    ASSERT_TRUE(landing);
    EXPECT_LT(landing->at.x, -2) << "the two blues lie on the left, straight ahead or off the right wall";
    EXPECT_GT(aim->value, 20);

    board.next = "green";
    const auto better = choose_aim(board);
    ASSERT_TRUE(better);
    EXPECT_TRUE(better->swap_first) << "a green joins many more";
}

}  // namespace
}  // namespace gb::drive
