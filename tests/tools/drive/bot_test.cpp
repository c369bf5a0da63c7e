// The bot's choice of aim on small boards it can see whole.

#include "drive/bot.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace gb::drive {
namespace {

// A row of bubbles at height y, centres 0.6 apart from x0.
void row(SeenBoard& board, float y, float x0, const std::vector<std::string>& colours) {
    // Bubbles are appended, so an index into board.bubbles follows the order of the calls: the
    // second colour of a test's first row is bubbles[1].
    for (size_t i = 0; i < colours.size(); ++i)
        board.bubbles.push_back({{x0 + 0.6f * static_cast<float>(i), y}, colours[i]});
}

TEST(Bot, AStraightShotStopsAtTheFirstBubbleOnItsWay) {
    SeenBoard board;
    row(board, 3, -0.3f, {"red", "red"});
    const auto landing = trace_shot(board, {0, 1});
    ASSERT_TRUE(landing && landing->touched);
    EXPECT_LT(landing->at.y, 3);
    // Centres one diameter apart are touching: the shot stops 0.6 from the bubble it names,
    // neither inside it nor short of it.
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
    // Packed as a hexagonal grid: 0.3 across and 0.52 down from the row above is a distance of
    // 0.6, so a lower bubble touches the two above it and equal colours join across the rows.
    row(board, 3.48f, -3.0f,
        {"blue", "blue", "green", "green", "green", "green", "green", "green", "green", "green", "green"});
    const auto aim = choose_aim(board);
    ASSERT_TRUE(aim);
    EXPECT_FALSE(aim->swap_first);
    // An aim holds a point of release; trace_shot wants a direction, hence the difference from the
    // cannon.
    const auto landing = trace_shot(board, aim->release - board.cannon);
    ASSERT_TRUE(landing);
    // The blues are centred at -3.0 and -2.4, so a shot that ends right of -2 has gone to another
    // group.
    EXPECT_LT(landing->at.x, -2) << "the two blues lie on the left, straight ahead or off the right wall";
    EXPECT_GT(aim->value, 20);

    // The board and the loaded blue stay as they were, so a swap can come from the next bubble
    // alone.
    board.next = "green";
    const auto better = choose_aim(board);
    ASSERT_TRUE(better);
    EXPECT_TRUE(better->swap_first) << "a green joins many more";
}

TEST(Bot, ItNeverRestsAShotAgainstADeathBubble) {
    SeenBoard board;
    board.loaded = "red";
    // Two reds straight above the cannon with a death bubble between them; a lone blue far to the left.
    row(board, 3, -0.6f, {"red", "die", "red"});
    row(board, 4, -3.3f, {"blue"});
    const auto aim = choose_aim(board);
    ASSERT_TRUE(aim);
    const auto landing = trace_shot(board, aim->release - board.cannon);
    ASSERT_TRUE(landing);
    // The death bubble is bubbles[1], the middle of the first row. choose_aim ran on default
    // rules, so the default touch is the distance to hold it to.
    EXPECT_GT(glm::distance(landing->at, board.bubbles[1].at), BotRules{}.touch);
}

TEST(Bot, ACasualHandMissesByAFewDegreesNeverSwapsAndKeepsToItsSeed) {
    SeenBoard board;
    board.loaded = "blue";
    board.next = "green";
    row(board, 4, -3.3f, {"red", "red", "green", "green", "green", "green", "green", "red", "red", "red"});
    row(board, 3.48f, -3.0f, {"blue", "blue", "green", "green", "green", "green", "green", "green", "green"});
    BotRules sharp_rules;
    // The casual hand keeps to the loaded blue. With look-ahead on, the sharp aim could be one for
    // the green, and the offsets below would compare two different targets.
    sharp_rules.look_ahead = false;
    const auto sharp = choose_aim(board, sharp_rules);
    ASSERT_TRUE(sharp);
    const auto angle = [&](const Aim& aim) {
        const glm::vec2 d = aim.release - board.cannon;
        return std::atan2(d.y, d.x) * 180 / 3.14159265f;
    };

    CasualHand hand({.spread_degrees = 2, .seed = 7}), twin({.spread_degrees = 2, .seed = 7}), other({.seed = 8});
    float sum = 0, squares = 0;
    bool differs = false;
    constexpr int kShots = 200;
    for (int i = 0; i < kShots; ++i) {
        const auto aim = hand.choose(board);
        ASSERT_TRUE(aim);
        EXPECT_FALSE(aim->swap_first) << "a casual player does not plan with the next bubble";
        // The twin is asked once a round, just as the hand is. An extra call to either would put
        // their random draws out of step.
        EXPECT_EQ(aim->release, twin.choose(board)->release);
        differs |= aim->release != other.choose(board)->release;
        const float off = angle(*aim) - angle(*sharp);
        sum += off, squares += off * off;
    }
    EXPECT_TRUE(differs);
    // Variance as the mean of the squares less the square of the mean: offsets of 1 and 3 degrees
    // give 5 - 4 = 1, a spread of 1. Over 200 shots spread by 2 degrees the mean itself strays by
    // about 2 / sqrt(200) = 0.14, well inside the 0.5 allowed.
    const float mean = sum / kShots, spread = std::sqrt(squares / kShots - mean * mean);
    EXPECT_NEAR(mean, 0, 0.5f) << "aims at the same group as the sharp player";
    EXPECT_NEAR(spread, 2, 0.5f);
}

}  // namespace
}  // namespace gb::drive
