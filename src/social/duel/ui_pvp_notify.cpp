/*
 * Runs the banner as a chain of tween ends and delayed calls. Init fills both sides and starts the
 * logo, _DoneLogo starts the sides, and _DoneYou shows the notice and starts the countdown. The
 * button or the countdown then leads to dismiss, and m_dismissed lets just the first of them
 * through. The end of the background's fade calls Close, which hands over to the rival's panel.
 */
#include "social/duel/ui_pvp_notify.h"

#include <cmath>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/duel_slots.h"
#include "social/duel/ui_rival_game_play.h"

namespace gb {

namespace {
constexpr float kShownAlpha = 0.8f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 1;
constexpr float kVSDelay = 0.5f;
// The logo and the background's fade wait this long after the sides start to leave, so with a
// background the banner closes 0.3 + 1 = 1.3 seconds after it is dismissed.
constexpr float kOutDelay = 0.3f;

// False also when there are no managers, which lets Init use Instance() without testing it again.
bool duel_on() {
    auto managers = GameManagers::Instance();
    return managers && managers->CheckOpenPVPInGame();
}

void play(const Ref<TweenSet>& tweens, const char* id) {
    if (tweens) tweens->restart(id);
}
}  // namespace

void UIPVPNotify::Open() {
    isOpened = true;
    object().set_active(true);
}

void UIPVPNotify::Close() {
    // The panel's Open checks for a running duel itself, so no check is needed here.
    if (GamePlay::Instance && GamePlay::Instance->UIRivalGamePlay) GamePlay::Instance->UIRivalGamePlay->Open();
    isOpened = false;
    object().set_active(false);
}

void UIPVPNotify::Init() {
    if (!duel_on()) return;
    m_dismissed = false;
    pvp = GameManagers::Instance()->GetPvP(VariableSystem::levelCurrent);
    Open();
    FadeIn(0);
    ShowProfilePicture(myAvatar.get(), myAvatarDefault.get(), VariableSystem::UserId());
    if (txtMyName) txtMyName->set_text(YouName());
    // The amount is cut toward zero, so 24.9 shows as 24.
    if (txtMyBallNumber)
        txtMyBallNumber->set_text(std::to_string(static_cast<int>(std::trunc(LevelData::limitAmount))));
    // A null draw leaves the fallback image with the sprite it already has.
    if (SpriteRef drawn = RivalFace(rivalFaces); drawn && rivalAvatarDefault) rivalAvatarDefault->sprite = drawn;
    ShowProfilePicture(rivalAvatar.get(), rivalAvatarDefault.get(), Prefs::get_text(KeyData::keyFbIdPvP));
    if (txtRivalName) txtRivalName->set_text(GameManagers::Instance()->GetRivalNamePVP());
    if (txtRivalBallNumber) txtRivalBallNumber->set_text(std::to_string(pvp.RivalBall));
    after(0, [logo = logo] { play(logo, "In"); });
    SetItemsRemainingActive(false);
}

void UIPVPNotify::_DoneLogo() {
    play(mySide, "In");
    play(rivalSide, "In");
    SetTextVSActive(true, kVSDelay);
}

void UIPVPNotify::_DoneYou() {
    // Once the banner is dismissed, the notice and the button must stay hidden and no new
    // countdown may start.
    if (m_dismissed) return;
    SetItemsRemainingActive(true);
    after(TimeToLive, &UIPVPNotify::DoneTimeToLive);
}

void UIPVPNotify::_GotItClick() {
    if (m_dismissed) return;
    PlaySound(clipBtnClick);
    cancel(&UIPVPNotify::DoneTimeToLive);
    dismiss();
}

void UIPVPNotify::DoneTimeToLive() {
    if (!m_dismissed) dismiss();
}

// Both callers test m_dismissed first; a second pass would replay "Out" and start another fade.
void UIPVPNotify::dismiss() {
    m_dismissed = true;
    play(mySide, "Out");
    play(rivalSide, "Out");
    after(kOutDelay, [logo = logo] { play(logo, "Out"); });
    SetItemsRemainingActive(false);
    FadeOut(kOutDelay);
}

void UIPVPNotify::FadeIn(float delay) {
    if (!BG) return;
    tween::fade(BG->object(), kShownAlpha, kFadeInSeconds, {.delay = delay});
}

void UIPVPNotify::FadeOut(float delay) {
    // Without a background there is no fade to wait for, but Close must still run or the rival's
    // panel would not open. It then comes after the delay alone, 0.3 seconds when called from
    // dismiss.
    if (!BG) {
        after(delay, [self = Ref<UIPVPNotify>(*this)] {
            if (self) self->Close();
        });
        return;
    }
    tween::fade(BG->object(), 0, kFadeOutSeconds, {.delay = delay}).on_complete([self = Ref<UIPVPNotify>(*this)] {
        if (self) self->Close();
    });
}

void UIPVPNotify::SetItemsRemainingActive(bool state) {
    if (txtNotify) txtNotify->object().set_active(state);
    if (btnGotIt) btnGotIt->set_active(state);
    if (objVS) objVS->set_active(state);
}

void UIPVPNotify::SetTextVSActive(bool state, float delay) {
    after(delay, [self = Ref<UIPVPNotify>(*this), state] {
        if (!self || !self->objVS) return;
        self->objVS->set_active(state);
        if (state) play(self->vs, "In");
    });
}

}  // namespace gb
