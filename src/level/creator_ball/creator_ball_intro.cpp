/*
 * Shows the board at level start and keeps it aligned with the game-over line afterwards.
 * IEWaitMoveUp fades a cover in and out, then calls MoveLevelUp, which blocks the game and slows
 * time while the board scrolls. showreadygo ends the intro, whether or not a scroll was needed,
 * and restores the time scale. After a turn the same MoveLevelUp moves the board either way, with
 * mapmoving set until endmove clears it.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "island/ui_your_island_in_game.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/core/time.h"

namespace gb {

namespace {

constexpr float kCoverFade = 0.5f;
constexpr float kCoverHold = 0.7f;    // from the start of the fade in to the start of the fade out
constexpr float kCoverHidden = 0.6f;  // from the start of the fade out to the scroll
constexpr float kIntroTimeScale = 0.4f;
constexpr float kStillWithin = 0.5f;  // a board this close to the line does not move

void set_state(GameState state) {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(state);
}

}  // namespace

float creatorBall::GameOverLine() const {
    const Ref<Object> line = Object::find("GameOverBorder");
    return line ? line->position().y : 0;
}

Routine creatorBall::IEWaitMoveUp() {
    if (imgShowEarly) {
        imgShowEarly->set_active(true);
        // The loading panel is hidden only once the cover is fully opaque. The 0.7 s hold leaves
        // 0.2 s of full cover after the 0.5 s fade.
        tween::fade(*imgShowEarly, 1, kCoverFade, {.ease = Ease::Linear}).on_complete([] {
            log::debug("====================> Off loading");
            if (GamePlay::Instance && GamePlay::Instance->objLoading) GamePlay::Instance->objLoading->set_active(false);
        });
        co_await seconds(kCoverHold);
        tween::fade(*imgShowEarly, 0, kCoverFade, {.ease = Ease::Linear});
        co_await seconds(kCoverHidden);
        imgShowEarly->set_active(false);
    }
    MoveLevelUp(false);
}

void creatorBall::MoveLevelUp(bool isMoveDown) {
    if (!Meshes) return;
    const float line = GameOverLine();
    const float root = Meshes->position().y;
    // Stays empty when no bubble qualifies, which a plain 0 could not tell from a bubble at height
    // 0.
    std::optional<float> lowest;
    bool near_line = false;
    const auto take = [&](float y) { lowest = lowest ? std::min(*lowest, y) : y; };
    if (!isMoveDown) {
        set_state(GameState::BlockedGame);
        Time::scale = kIntroTimeScale;
    }
    try {
        for (Object* bubble : Bubbles ? Bubbles->children() : std::vector<Object*>{}) {
            const ball* b = bubble->get<ball>();
            if (!b) continue;
            const float y = bubble->position().y;
            if (!isMoveDown) {
                // The intro counts only bubbles below the line, so the distance is never negative
                // and the board can only rise.
                if (y < line) take(y);
            } else if (!b->destroyed) {
                // While the root is above its rest height the board can still sink, so bubbles
                // above the line count too. At rest height, only those less than 1 above the line
                // or lower matter. With the line at -2 and the root at 3, a lowest bubble at -1
                // gives d = -1 and moves the root to 2; one at -3 moves it to 4.
                if (y > line && root > kRestHeight)
                    take(y);
                else if (y < line + 1)
                    take(y), near_line = true;
            }
        }
    } catch (const std::exception& error) {
        log::warn("bug while in create ball {}", error.what());
    }
    // A board that needs no scroll goes straight to ready-go, so that no level waits blocked for ever.
    const float d = lowest ? line - *lowest : 0;
    if (!isMoveDown) {
        if (std::abs(d) <= kStillWithin) return showreadygo();
        flagMoveStart = true;
        // A distance of 50 takes 3.5 s; short scrolls last at least 1 s and long ones at most 7 s.
        const float seconds = std::min(std::max(0.07f * d, 1.0f), 7.0f);
        tween::move_y(*Meshes, std::max(root + d, kRestHeight), seconds, {.ease = Ease::Linear}).on_complete([this] {
            showreadygo();
        });
        return;
    }
    if (!lowest) return;
    // Comes before the stillness test, so a row can be added even when the board does not move.
    if (near_line && root > Ymax) AddMesh();
    if (std::abs(d) <= kStillWithin) return;
    if (mainscript::Instance) mainscript::Instance->mapmoving = true;
    // A downward move has a negative d and so takes the minimum of 1 s.
    const float seconds = std::min(std::max(0.05f * d, 1.0f), 1.2f);
    tween::move_y(*Meshes, std::max(root + d, kRestHeight), seconds, {.ease = Ease::OutQuad}).on_complete([this] {
        endmove();
    });
}

void creatorBall::endmove() {
    if (mainscript::Instance) mainscript::Instance->mapmoving = false;
    log::debug("========> Done move map ball");
}

void creatorBall::showreadygo() {
    // Cleared first, so that update accepts no more taps and the time scale set below stays at 1.
    flagMoveStart = false;
    CheckActiveBallCountDown();
    CheckActiveConvolveBall();
    Time::scale = 1;
    // Only the intro's own block is lifted; a state set by something else in the meantime stands.
    if (GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::BlockedGame)
        set_state(GameState::PreTutorial);
    if (DailyChallengeMain::Instance) DailyChallengeMain::Instance->SetBoosterPartner();
    if (PlayingMiniGame() && GamePlay::Instance && GamePlay::Instance->uiYourIsland) {
        UIYourIslandInGame& panel = *GamePlay::Instance->uiYourIsland;
        panel.start_routine(panel.IEInit(2));
    }
    log::debug("===================> Done load map");
}

}  // namespace gb
