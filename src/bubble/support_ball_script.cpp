/*
 * Handles a bubble that drops out of the board. The trigger contact decides whether the bubble
 * counts as caught; caught then charges a meter, awards the drop, sends the death event, and
 * either ends the bubble at once or schedules endBall. The effect numbers come from ball_data,
 * which Init copies from the ball, so Init has to run before a catch.
 */
#include "bubble/support_ball_script.h"

#include "boosters/tutorial_manager.h"
#include "bubble/ball/rules.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/score_manager.h"

namespace gb {

namespace {
constexpr int kTutorialLevel = 20;

// The partner meter a caught plain colour charges: 0 red, 1 green, 2 blue, 3 yellow; -1 for none.
int meter_of(BallColor kind) {
    switch (kind) {
        case BallColor::blue: return 2;
        case BallColor::green: return 1;
        case BallColor::red: return 0;
        case BallColor::yellow: return 3;
        default: return -1;
    }
}
}  // namespace

void SupportBallScript::Init() {
    if (const ball* b = get<ball>()) ball_data = b->ballData;
}

void SupportBallScript::endBall() {
    if (auto* level = mainscript::Instance.get()) level->explode(ball_data.IdFall, object().position(), true, 1.0f);
    Object::destroy(object());
}

void SupportBallScript::caught(ball& b, bool chargeInTutorial) {
    if (isCaught) return;
    isCaught = true;
    auto* play = GamePlay::Instance.get();
    auto* level = mainscript::Instance.get();
    const GameState state = play ? play->gameStatus : GameState::Playing;
    const bool over = state == GameState::Win || state == GameState::GameOver;
    // In the level 20 tutorial a catch by "Obstacles" charges no meter, while one by "cache_check"
    // still does.
    const bool tutorial =
        ball_rules::level() == kTutorialLevel && play && play->tutorialManager && play->tutorialManager->isHaveTutorial;
    if (const int meter = meter_of(b.mainColor);
        meter >= 0 && level && !over && !(play && play->isUsingItem) && (chargeInTutorial || !tutorial)) {
        // With an item value of 10 each catch adds 2, so five catches add the full value.
        level->itemfree[static_cast<size_t>(meter)] += kMeterShare * LevelData::Value_Item[static_cast<size_t>(meter)];
        level->addtofullitem(meter);
    }
    if (play) play->posDropFinal = object().position();
    ScoreManager::AwardDropPoint(b, play && play->isSuper);
    b.DispatchDeath();
    // A kind with a pop effect ends now; the others wait for time seconds.
    if (ball_data.IdExp != 0)
        endBall();
    else
        after(time, &SupportBallScript::endBall);
}

void SupportBallScript::on_trigger_enter(const Contact& contact) {
    ball* b = get<ball>();
    if (!b || !contact.other_object || object().destroying()) return;
    const Object& other = *contact.other_object;
    const int layer = object().layer();
    if (other.compare_tag("Obstacles")) {
        // A popped bubble counts only if it was also falling; one popped in place on the board is
        // not a drop.
        if (layer == ball_rules::kFalling || (layer == ball_rules::kPopped && b->falling)) caught(*b, false);
    } else if (other.compare_tag("cache_check") && ball_rules::playing()) {
        caught(*b, true);
        Object::destroy(object());
    }
}

}  // namespace gb
