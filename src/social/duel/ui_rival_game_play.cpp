/*
 * Shows and animates the rival's corner panel while a duel level is played. Open loads the duel
 * and plays the frame's "Open", whose end reveals the crown and the number; Warning later pulses
 * those three and turns on the glow. Close hides the parts again, and the next Open starts from
 * that state.
 */
#include "social/duel/ui_rival_game_play.h"

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/duel_slots.h"

namespace gb {

namespace {
void play(const Ref<TweenSet>& tweens, const char* id) {
    if (tweens) tweens->restart(id);
}
}  // namespace

// Against a rival's 10 the limit is 10 + 5 = 15: 15.5 moves give 0.5 and no warning, 15 gives 0
// and the warning is due. It stays due as the moves fall further.
bool UIRivalGamePlay::IsWarningDue(float movesLeft, int rivalBall) {
    return movesLeft - static_cast<float>(rivalBall + kWarningMargin) <= 0;
}

void UIRivalGamePlay::Open() {
    auto managers = GameManagers::Instance();
    if (!managers || !managers->CheckOpenPVPInGame()) return;
    pvp = managers->GetPvP(VariableSystem::levelCurrent);
    SetBallNumberText(pvp.RivalBall);
    // Both stay hidden while the frame grows; _DoneFrameOpen shows them and starts their own
    // "Open".
    CrownActive(false);
    BallNumberActive(false);
    if (SpriteRef drawn = RivalFace(rivalFaces); drawn && avtDefault) avtDefault->sprite = drawn;
    ShowProfilePicture(avt.get(), avtDefault.get(), Prefs::get_text(KeyData::keyFbIdPvP));
    // Close switches off the frame and the whole panel, so both must be switched on again here.
    FrameActive(true);
    if (panel) panel->set_active(true);
    play(frame, "Open");
}

void UIRivalGamePlay::_DoneFrameOpen() {
    CrownActive(true);
    CrownOpen();
    BallNumberActive(true);
    BallNumberOpen();
}

void UIRivalGamePlay::Warning() {
    ActiveWaring(true);
    FrameWarning();
    CrownWarning();
    BallNumberWarning();
}

void UIRivalGamePlay::FrameWarning() {
    play(frame, "Warning");
}
void UIRivalGamePlay::CrownOpen() {
    play(crown, "Open");
}
void UIRivalGamePlay::CrownWarning() {
    play(crown, "Warning");
}
void UIRivalGamePlay::BallNumberOpen() {
    play(ballNumber, "Open");
}
void UIRivalGamePlay::BallNumberWarning() {
    play(ballNumber, "Warning");
}

// Plays the motion alone and hides nothing; that is left to Close.
void UIRivalGamePlay::LevelCompleted() {
    play(popup, "Completed");
}

// Leaves pvp and the number's text as they are, since Open overwrites both.
void UIRivalGamePlay::Close() {
    CrownActive(false);
    ActiveWaring(false);
    FrameActive(false);
    BallNumberActive(false);
    if (panel) panel->set_active(false);
}

void UIRivalGamePlay::ActiveWaring(bool state) {
    if (warning) warning->set_active(state);
}
void UIRivalGamePlay::CrownActive(bool state) {
    set_shown(crown, state);
}
void UIRivalGamePlay::BallNumberActive(bool state) {
    set_shown(ballNumber, state);
}
void UIRivalGamePlay::FrameActive(bool state) {
    set_shown(frame, state);
}
void UIRivalGamePlay::SetBallNumberText(int number) {
    if (txtBallNumber) txtBallNumber->set_text(std::to_string(number));
}

}  // namespace gb
