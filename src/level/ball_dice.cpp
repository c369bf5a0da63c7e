/*
 * Rolls a dice bubble in three timed steps. `ChangeColor` picks the colour and starts the spin,
 * `SpawnNewBallColor` swaps the bubble's look after `kSpinSeconds`, and `IEMatchAgain` looks for a
 * match `kMatchSeconds` later, 0.8 s after the roll. `newColor` carries the choice from the first
 * step to the second.
 */
#include "level/ball_dice.h"

#include <algorithm>
#include <array>
#include <vector>

#include "bubble/ball.h"
#include "level/creator_ball/creator_ball.h"
#include "level/dice_ball_animation.h"
#include "level/level_data.h"
#include "platform/core/object.h"
#include "ui/tools/random_by_weight.h"

namespace gb {

namespace {
// Dice kinds 140 to 145 by face: blue, green, red, yellow, pink, violet.
constexpr std::array<BallColor, 6> kFaces = {BallColor::blue,   BallColor::green, BallColor::red,
                                             BallColor::yellow, BallColor::pink,  BallColor::violet};
}  // namespace

void BallDice::awake() {
    ballScript = get<ball>();
}

BallColor BallDice::CheckColorExist(BallColor dice) {
    // Kind 142 gives face 2, red; 146 gives 6, past the table, so random. Negative faces are ruled
    // out before the cast to an unsigned index.
    const int face = to_int(dice) - to_int(BallColor::dice_blue);
    return face >= 0 && face < static_cast<int>(kFaces.size()) ? kFaces[static_cast<size_t>(face)] : BallColor::random;
}

BallColor BallDice::DiceOf(BallColor colour) {
    const auto at = std::ranges::find(kFaces, colour);
    // The reverse lookup: yellow stands at index 3, so it becomes 143.
    return at == kFaces.end() ? BallColor::random
                              : static_cast<BallColor>(to_int(BallColor::dice_blue) + (at - kFaces.begin()));
}

void BallDice::ChangeColor() {
    if (!ballScript) ballScript = get<ball>();
    myAnimation = object().get_in_children<DiceBallAnimation>();
    newColor = RandomBallColor();
    // With no plain colour left on the board there is nothing to roll to: the dice stays as it is.
    if (newColor == BallColor::random) return;
    if (myAnimation) myAnimation->SetRun();
    after(kSpinSeconds, &BallDice::SpawnNewBallColor);
}

// Draws by weight among the level's colours that are still on the board, leaving out the dice's
// present face. If none of them qualifies, the board's first remaining colour is taken without a
// draw.
BallColor BallDice::RandomBallColor() {
    const std::vector<BallColor> rest =
        creatorBall::Instance ? creatorBall::Instance->getTheRestBall() : std::vector<BallColor>{};
    if (rest.empty()) return BallColor::random;
    const BallColor own = ballScript ? CheckColorExist(ballScript->mainColor) : BallColor::random;
    std::vector<BallColor> candidates;
    // Runs parallel to `candidates`: the index drawn from the weights picks the colour, so both
    // must grow together.
    std::vector<int> weights;
    for (const auto& [colour, weight] : LevelData::percent_colors) {
        if (colour == own || std::ranges::find(rest, colour) == rest.end()) continue;
        candidates.push_back(colour);
        weights.push_back(weight);
    }
    if (candidates.empty()) return rest.front();
    const int pick = RandomByWeight::RandomElement(weights);
    // The clamp keeps any drawn index inside the list; a -1 would become 0.
    return candidates[static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1))];
}

void BallDice::SpawnNewBallColor() {
    const BallColor kind = DiceOf(newColor);
    if (kind != BallColor::random) CreateNewBall(kind);
    // The first child is dropped only when another remains, so the bubble is never left without
    // one. Detaching it first takes it out of the child list at once.
    if (object().child_count() > 1) {
        Object& old = object().child(0);
        old.set_parent(nullptr, false);
        Object::destroy(old);
    }
    start_routine(IEMatchAgain());
}

void BallDice::CreateNewBall(BallColor kind) {
    if (ballScript) ballScript->CreateNewBall(kind);
}

Routine BallDice::IEMatchAgain() {
    co_await seconds(kMatchSeconds);
    // The bubble may have been destroyed or begun to fall during the wait, and then it must not
    // match.
    if (ballScript && !ballScript->destroyed && !ballScript->falling) ballScript->checkNearestColor(true);
}

}  // namespace gb
