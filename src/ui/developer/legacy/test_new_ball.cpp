/*
 * Draws a next colour from those still on the board. The member form gathers the colours and the
 * level's weights and passes them to the static form, which depends on its arguments alone and the
 * random draw.
 */
#include "ui/developer/legacy/test_new_ball.h"

#include <algorithm>

#include "level/creator_ball/creator_ball.h"
#include "level/level_data.h"
#include "platform/base/log.h"
#include "ui/tools/random_by_weight.h"

namespace gb {

std::vector<BallColor> TestNewBall::colours_left() {
    const creatorBall* board = creatorBall::Instance.get();
    return board ? board->getTheRestBall() : std::vector<BallColor>{};
}

void TestNewBall::Test() {
    const std::vector<BallColor> rest = colours_left();
    log::debug("===========> Count={}", rest.size());
    for (BallColor colour : rest) log::debug("==============> Ball: {}", BallColorName(colour));
}

BallColor TestNewBall::RandomBallColor() {
    return RandomBallColor(colours_left(), LevelData::percent_colors);
}

BallColor TestNewBall::RandomBallColor(const std::vector<BallColor>& rest,
                                       const std::vector<std::pair<BallColor, int>>& weights) {
    if (rest.empty()) return BallColor::random;
    std::vector<int> drawn;
    std::vector<BallColor> names;
    for (auto [colour, weight] : weights) {
        // A colour needs both a positive weight and a place on the board: weights 30, 0 and 50
        // with the third colour gone leave just 30 to draw from.
        if (weight <= 0 || std::ranges::find(rest, colour) == rest.end()) continue;
        drawn.push_back(weight);
        names.push_back(colour);
    }
    if (drawn.empty()) return rest.front();
    // Both lists grew in step, so the index drawn from the weights finds its colour.
    return names[static_cast<size_t>(RandomByWeight::RandomElement(drawn))];
}

}  // namespace gb
