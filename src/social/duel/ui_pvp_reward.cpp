/*
 * Takes a finished duel through m_step: Hidden, Shown, Claiming when the reward popup is used,
 * Leaving, and Hidden again. Init settles the winner in isYouWin, fills the form and calls Open,
 * which pays and records the result. The tween ends then reveal the cards, the crown and the
 * button in turn. Pressing the button leads to _ClaimClick, directly or after the popup step, and
 * the fade it starts ends in Close. Init, _GetNowClick, _ClaimClick and Close test the step before
 * acting, so a repeated click or callback does not pay or close twice while the result is up.
 */
#include "social/duel/ui_pvp_reward.h"

#include <cmath>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_pre_game_over.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "social/duel/item_reward_pvp.h"
#include "social/duel/popup_reward_pvp_in_game.h"
#include "social/duel/ui_rival_game_play.h"
#include "social/duel/user_pvp.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr float kShownAlpha = 0.8f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 1;
constexpr float kVSDelay = 0.5f;
constexpr float kOutDelay = 0.3f;
constexpr float kEffectDelay = 0.4f;
constexpr float kCrownEffectDelay = 0.6f;

void play(const Ref<TweenSet>& tweens, const char* id) {
    if (tweens) tweens->restart(id);
}
std::string text_of(Key key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string();
}
}  // namespace

// Needs pvp to be loaded. The fraction is dropped before the strict comparison: against a rival's
// 7, 7.9 moves count as 7 and lose, while 8 wins.
bool UIPVPReward::CheckYouWin() const {
    return static_cast<int>(std::trunc(LevelData::WinAmount)) > pvp.RivalBall;
}

void UIPVPReward::Init() {
    auto managers = GameManagers::Instance();
    // The Hidden test stops a second call from reloading the duel and paying again while the
    // result is up.
    if (!managers || !managers->CheckOpenPVPInGame() || m_step != Step::Hidden) return;
    if (GamePlay::Instance && GamePlay::Instance->UIRivalGamePlay)
        GamePlay::Instance->UIRivalGamePlay->LevelCompleted();
    // The order matters: CheckYouWin reads pvp.RivalBall, and Open pays by isYouWin, so the duel
    // is loaded first, the winner is decided next and the form opens after both.
    pvp = managers->GetPvP(VariableSystem::levelCurrent);
    isYouWin = CheckYouWin();
    FadeIn(0);
    ShowRewardSlots(pvp.Rewards);
    set_shown(objBarTopWin, isYouWin);
    set_shown(objBarTopLose, !isYouWin);
    if (txtButton) txtButton->set_text(unicode::upper(text_of(isYouWin ? Key::GetNow : Key::TryLater)));
    Open();
    // A lost duel shows the player no moves, even when the level itself was won.
    if (You) You->Init(isYouWin ? static_cast<int>(std::trunc(LevelData::WinAmount)) : 0);
    if (Rival) Rival->Init(pvp.RivalBall);
    after(0, [top = objTop] { play(top, "In"); });
    // The form starts without its cards, VS mark and button. _DoneLogo brings in the cards and,
    // after a delay, the mark; _DoneCrown brings in the button.
    SetItemsRemainingActive(false);
    SetRewardActive(false);
    SetActiveEffect(true, kEffectDelay);
    for (const auto& decoration : effectCrownTop) set_shown(decoration, isYouWin);
}

void UIPVPReward::Open() {
    m_step = Step::Shown;
    isOpened = true;
    object().set_active(true);
    // The boosts are added here and not at the claim, so the payment does not depend on the button
    // being pressed. The popup and the claim that follow add nothing more in this class.
    if (isYouWin)
        for (const auto& reward : pvp.Rewards) VariableSystem::AddBoost(reward.Type, reward.Number);
    VariableSystem::IsPVP(false);
    if (auto managers = GameManagers::Instance()) managers->SetPVPStatus(pvp.Level, true);
}

void UIPVPReward::_DoneLogo() {
    SetRewardActive(true);
    if (You && You->motion) You->motion->restart("In");
    if (Rival && Rival->motion) Rival->motion->restart("In");
    SetTextVSActive(true, kVSDelay);
}

void UIPVPReward::_DoneYou() {
    if (isYouWin) {
        if (You) You->SetCrown(true);
        SetEffectMyCrown(true, kCrownEffectDelay);
    } else {
        if (Rival) Rival->SetCrown(true);
        SetEffectRivalCrown(true, kCrownEffectDelay);
    }
}

void UIPVPReward::_DoneCrown() {
    // A crown motion that ends after the player has moved on must not bring the button back.
    if (m_step == Step::Shown) SetItemsRemainingActive(true);
}

void UIPVPReward::_GetNowClick() {
    if (m_step != Step::Shown) return;
    PlaySound(clipBtnClick);
    set_shown(btnGetNow, false);
    // A loss has nothing to present, and a win without a popup has already been paid in Open, so
    // both go straight to leaving.
    if (!isYouWin || !popupPVPReward) {
        _ClaimClick();
        return;
    }
    // From here a further press of the button is ignored, while _ClaimClick still accepts the
    // step.
    m_step = Step::Claiming;
    popupPVPReward->Init(pvp.Rewards);
}

void UIPVPReward::_ClaimClick() {
    // Accepts Shown, from a direct press, and Claiming, while the popup is in use. Once Leaving is
    // set, further calls do nothing, so the way out plays once.
    if (m_step == Step::Leaving || m_step == Step::Hidden) return;
    m_step = Step::Leaving;
    SetItemsRemainingActive(false);
    SetRewardActive(false);
    if (You && You->motion) You->motion->restart("Out");
    if (Rival && Rival->motion) Rival->motion->restart("Out");
    after(kOutDelay, [top = objTop] { play(top, "Out"); });
    // The cards leave first; the top and the background wait 0.3 seconds, and with a 1 second fade
    // the form closes 1.3 seconds after the claim.
    FadeOut(kOutDelay);
}

void UIPVPReward::Close() {
    // Close works just as the last step of a claim. At another step it returns at once, so the
    // level's end screen cannot be opened early or twice.
    if (m_step != Step::Leaving) return;
    m_step = Step::Hidden;
    if (GamePlay* level = GamePlay::Instance.get()) {
        // Whatever the duel's result, the next screen follows the level's own status: a won level
        // with a lost duel still goes to the level-complete transition. A status other than Win
        // goes to game over.
        if (level->GameStatus() == GameState::Win) {
            if (level->popupPreWinGame) level->popupPreWinGame->Open();
        } else if (level->popUpPreGameOver) {
            level->popUpPreGameOver->Open();
        }
    }
    if (auto managers = GameManagers::Instance()) {
        managers->ResetRival();
        // The duel's own level: a won level has already moved the current level on.
        managers->SetPVPStatus(pvp.Level, true);
    }
    isOpened = false;
    object().set_active(false);
}

void UIPVPReward::FadeIn(float delay) {
    if (BG) tween::fade(BG->object(), kShownAlpha, kFadeInSeconds, {.delay = delay});
}

void UIPVPReward::FadeOut(float delay) {
    auto done = [self = Ref<UIPVPReward>(*this)] {
        if (self) self->Close();
    };
    // Close is reached on both branches. Without a background it runs after the delay alone, so
    // the handover to the level's end screen still happens.
    if (BG)
        tween::fade(BG->object(), 0, kFadeOutSeconds, {.delay = delay}).on_complete(done);
    else
        after(delay, done);
}

// The id indexes lstItemsReward, so a value outside 0 to kDuelSlotCount - 1 is dropped, and a slot
// with no item is skipped. A lit item takes isYouWin along with its number, so the winner must be
// decided before the slots are filled.
void UIPVPReward::ActiveItemReward(int id, bool state, int number) {
    if (id < 0 || id >= kDuelSlotCount) return;
    const auto& item = lstItemsReward[static_cast<size_t>(id)];
    if (!item) return;
    if (state)
        item->Init(number, isYouWin);
    else
        item->Close();
}

void UIPVPReward::SetItemsRemainingActive(bool state) {
    set_shown(btnGetNow, state);
    set_shown(objVs, state);
}

void UIPVPReward::SetRewardActive(bool state) {
    set_shown(objReward, state);
}

// The target is copied into the delayed call, which therefore acts on the object held now, even if
// the member is changed in the meantime.
void UIPVPReward::show_later(Ref<Object> target, bool state, float delay) {
    after(delay, [target, state] { set_shown(target, state); });
}

void UIPVPReward::SetActiveEffect(bool state, float delay) {
    show_later(effect, state, delay);
}
void UIPVPReward::SetEffectMyCrown(bool state, float delay) {
    show_later(effectMyCrown, state, delay);
}
void UIPVPReward::SetEffectRivalCrown(bool state, float delay) {
    show_later(effectRivalCrown, state, delay);
}

void UIPVPReward::SetTextVSActive(bool state, float delay) {
    after(delay, [vsMark = objVs, motion = vs, state] {
        set_shown(vsMark, state);
        if (state) play(motion, "In");
    });
}

}  // namespace gb
