/*
 * Sells extra bubbles in the middle of a challenge and puts the level back into play. A buy click
 * stores the chosen pack in isBuy5Ball and asks the store; PurchaseSuccessful reads that flag,
 * launches the effect carrying the moves and resumes the level through GoOutFast. Declining hands
 * over to the pre-game-over popup instead.
 */
#include "daily/ui_not_have_ball.h"

#include "daily/daily_challenge_main.h"
#include "data/variable_system.h"
#include "level/char_controller.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/offers/effect_more_ball.h"
#include "map/level_screens/form_pre_game_over.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"
#include "shop/hx_interface.h"
#include "ui/audio/sound_base.h"
#include "ui/kit/style.h"

namespace gb {

void UINotHaveBall::Init() {
    isBuy5Ball = false;
    Open();
}

void UINotHaveBall::_CloseClick() {
    PlaySound(kit::style::kCancel);
    Close();
    if (GamePlay::Instance && GamePlay::Instance->popUpPreGameOver) GamePlay::Instance->popUpPreGameOver->Open();
}

// The choice must be stored before the store is asked, because PurchaseSuccessful is not told
// which item was bought.
void UINotHaveBall::Buy(bool five) {
    PlaySound(clipOpen);
    if (DailyChallengeMain::Instance) DailyChallengeMain::Instance->SetActiveLoadingIAPActive(true);
    isBuy5Ball = five;
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(five ? kItemFiveBalls : kItemTwelveBalls);
}

void UINotHaveBall::_Buy5BallClick() {
    Buy(true);
}

void UINotHaveBall::_Buy12BallClick() {
    Buy(false);
}

void UINotHaveBall::PurchaseSuccessful() {
    if (DailyChallengeMain::Instance) DailyChallengeMain::Instance->SetActiveLoadingIAPActive(false);
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
    // The flag picks the amount: true gives 5, false 12.
    AddBall(isBuy5Ball ? kFewBalls : kManyBalls);
    GoOutFast();
}

void UINotHaveBall::AddBall(int number) {
    Ref<Object> canvas = Object::find("Canvas");
    if (!objEffectBalls || !Templates::exists(objEffectBalls)) {
        log::warn("no bubbles effect to add {} moves with", number);
        return;
    }
    // The copy is scaled, placed and given its number before it is activated, so it never shows
    // with the template's own values.
    Object& made = Templates::instantiate(objEffectBalls, canvas.get());
    made.set_local_scale(kEffectScale);
    if (auto* rect = made.get<RectTransform>()) rect->set_anchored_position({0, kEffectY});
    if (auto* effect = made.get<EffectMoreBall>()) {
        effect->valueGift = number;
        effect->SetTextGift();  // the effect adds the moves once it has flown
    }
    made.set_active(true);
    log::info("================> Add ball:{}", number);
}

void UINotHaveBall::GoOutFast() {
    if (mainscript* level = mainscript::Instance.get())
        level->start_routine(level->ResetGamePlayForAddBall(kRearmSeconds));
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::Playing);
    if (Char_controller::main) Char_controller::main->CharIdle();
    Close();
}

}  // namespace gb
