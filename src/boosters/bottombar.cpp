/*
 * Sets up the booster bar from the level's codes and keeps its counts and highlights current.
 * resizebottombar picks one of three layouts (mini game, normal level, replayed daily challenge)
 * or hides the bar. After that SetTextBooster refreshes the badges, and MarkLoadedBubble lights
 * the booster on the loaded bubble. A click is turned into an id and handed to
 * AnimationManager::ActiveItem, which calls back into SetTextBooster.
 */
#include "boosters/bottombar.h"

#include "boosters/animation_manager.h"
#include "boosters/booster_bar_bottom.h"
#include "boosters/tutorial_manager.h"
#include "daily/daily_challenge_main.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"

namespace gb {

namespace {
// The position in this table is the code used in the level data, so reordering it changes what
// existing levels offer.
constexpr BoostType kByCode[8] = {BoostType::RainBow,     BoostType::Dragon,       BoostType::ShowMoreWay,
                                  BoostType::LockDevil,   BoostType::LockDead,     BoostType::ThreeBallShow,
                                  BoostType::LocksubHolo, BoostType::TenBallsBoost};
constexpr int kEmptyCode = -1;

bool in_daily() {
    return static_cast<bool>(DailyChallengeMain::Instance);
}
bool is_replay() {
    return DailyChallengeMain::Instance && DailyChallengeMain::Instance->isReplayGame;
}
bool tutorial_running() {
    const auto* play = GamePlay::Instance.get();
    return play && play->tutorialManager && play->tutorialManager->isHaveTutorial;
}
bool in_mini_game() {
    const auto* play = GamePlay::Instance.get();
    return play && play->isMiniGameYourIsland;
}
}  // namespace

// The sign is dropped, so 2 and -2 both give ShowMoreWay; 8 and above give None.
BoostType GetBoosterType(int code) {
    if (code < 0) code = -code;
    return code < 8 ? kByCode[code] : BoostType::None;
}

// A third numbering, apart from the level codes and the BoostType values: the rainbow is code 0
// but id -1. It must agree with the switch in ActiveItem, where 0 and -2 have no case.
int GetIdBoosterClick(BoostType type) {
    switch (type) {
        case BoostType::RainBow: return -1;
        case BoostType::Dragon: return 1;
        case BoostType::ShowMoreWay: return 2;
        case BoostType::LockDevil: return 3;
        case BoostType::LockDead: return 4;
        case BoostType::ThreeBallShow: return 5;
        case BoostType::LocksubHolo: return 6;
        case BoostType::TenBallsBoost: return 0;
        default: return -2;
    }
}

void bottombar::awake() {
    Notifications::subscribe(*this, "HiddenItem", &bottombar::HiddenItem);
    Notifications::subscribe(*this, "ShowBackItem", &bottombar::ShowBackItem);
    // The first play of a daily challenge has no booster bar; a replay has one.
    if (in_daily() && !is_replay()) object().set_active(false);
}

void bottombar::on_destroy() {
    Notifications::unsubscribe_all(*this);
}

// Returns the first button of the type, or null. The helpers below then do nothing, so a bar may
// lack some buttons.
BoosterBarBottom* bottombar::find(BoostType type) const {
    for (const Ref<BoosterBarBottom>& button : lstBooster)
        if (button && button->type == type) return button.get();
    return nullptr;
}

void bottombar::ActiveEffectUseBooster(BoostType type, bool state) {
    if (auto* button = find(type)) state ? button->OpenEffectUse() : button->CloseEffectUse();
}
void bottombar::MarkLoadedBubble(const Object* loaded) {
    const bool rainbow = loaded && loaded->compare_tag("Rainbow");
    const bool poseidon = loaded && loaded->compare_tag("dragon");
    const int level = VariableSystem::levelCurrent;
    // Where boosters are unlimited, a highlight may be switched on but not off. On level 13 with a
    // plain bubble loaded, both calls below are skipped and the highlights set by the layout
    // remain; on level 30 both would be cleared. A null bubble counts as plain.
    const bool unlimited = in_mini_game() || (level >= 12 && level <= 14) || level == kPoseidonTutorialLevel;
    if (rainbow || !unlimited) ActiveEffectUseBooster(BoostType::RainBow, rainbow);
    if (poseidon || !unlimited) ActiveEffectUseBooster(BoostType::Dragon, poseidon);
}
void bottombar::ActiveBooster(BoostType type) {
    if (auto* button = find(type)) button->Open();
}
void bottombar::LockBooster(BoostType type) {
    if (auto* button = find(type)) button->Lock();
}
void bottombar::InfinityBooster(BoostType type) {
    if (auto* button = find(type)) button->Infinity();
}
void bottombar::CloseBooster(BoostType type) {
    if (auto* button = find(type)) button->Close();
}
void bottombar::SetBoosterLastSibling(BoostType type) {
    for (const Ref<BoosterBarBottom>& button : lstBooster)
        if (button && button->type == type) button->object().set_as_last_sibling();
}

void bottombar::_BoosterClick(BoostType type) {
    const int id = GetIdBoosterClick(type);
    log::debug("====================> Click {}/ id= {}", BoostTypeName(type), id);
    if (animationManager) animationManager->ActiveItem(id, type);
}

void bottombar::resizebottombar() {
    log::debug("================> Load bar bottom");
    const auto& codes = LevelData::Boost;
    // A level whose codes are all -1 offers nothing, so the whole bar is hidden.
    bool any = false;
    for (int code : codes) any = any || code != kEmptyCode;
    if (!any) return object().set_active(false);
    if (in_mini_game()) {
        for (int code : codes) {
            // Has to be skipped before GetBoosterType, which drops the sign and would read -1 as
            // code 1, Dragon.
            if (code == kEmptyCode) continue;
            const BoostType type = GetBoosterType(code);
            ActiveBooster(type);
            InfinityBooster(type);
            ActiveEffectUseBooster(type, true);
        }
        return;
    }
    // Reached outside mini games: normal levels and replays get their layout, while a daily
    // challenge that is not a replay falls through and hides the bar.
    if (!in_daily() || VariableSystem::DailyChallengeReplay()) {
        in_daily() ? SetBoosterDailyChallenge() : SetBoosterNormal();
        if (VariableSystem::levelCurrent == kPoseidonTutorialLevel) SetBoosterLastSibling(BoostType::Dragon);
        return;
    }
    object().set_active(false);
}

void bottombar::SetBoosterNormal() {
    const int level = VariableSystem::levelCurrent;
    for (int code : LevelData::Boost) {
        if (code == kEmptyCode) continue;
        const BoostType type = GetBoosterType(code);
        ActiveBooster(type);
        // Poseidon alone stays usable here, without limit, and is highlighted only while the
        // tutorial runs; the other buttons are locked.
        if (level == kPoseidonTutorialLevel) {
            if (type == BoostType::Dragon) {
                if (tutorial_running()) ActiveEffectUseBooster(type, true);
                InfinityBooster(type);
            } else {
                LockBooster(type);
            }
        }
        if (level >= 12 && level <= 14) {
            InfinityBooster(type);
            ActiveEffectUseBooster(type, true);
            // Must follow InfinityBooster, which opens the button again when its own code comes
            // round.
            if (level == 14) CloseBooster(BoostType::ShowMoreWay);
        }
        SetTextBooster();
    }
}

void bottombar::SetBoosterDailyChallenge() {
    if (!is_replay()) return;
    for (int code : LevelData::Boost) {
        ActiveBooster(GetBoosterType(code));
        SetTextBooster();
    }
}

void bottombar::SetTextBooster() {
    in_daily() ? SetTextBoosterDailyChallenge() : SetTextBoosterNormal();
}

void bottombar::SetTextBoosterNormal() {
    // The unlimited buttons of the tutorial levels and mini games keep their infinity mark.
    const int level = VariableSystem::levelCurrent;
    if (in_mini_game() || (level >= 12 && level <= 14)) return;
    for (const Ref<BoosterBarBottom>& button : lstBooster) {
        if (!button) continue;
        // OpenAdd or OpenNumber would put a mark on a locked button, and OpenNumber would lift its
        // lock.
        if (CheckLevelLockBooster(button->type)) continue;
        // Keeps the infinity mark that SetBoosterNormal gave Poseidon on this level.
        if (level == kPoseidonTutorialLevel && button->type == BoostType::Dragon) continue;
        const int n = VariableSystem::GetBoosterNumber(button->type);
        // In a normal level an empty stock shows the add mark, as a tap can lead to the shop.
        n <= 0 ? button->OpenAdd() : button->OpenNumber(n);
    }
}

void bottombar::SetTextBoosterDailyChallenge() {
    if (!is_replay()) return LockAllItem();
    // Only the level's own buttons: locking one the level never opened would show it.
    for (const Ref<BoosterBarBottom>& button : lstBooster) {
        if (!button || !button->object().active_self()) continue;
        const int n = GetNumberBoosterDailyChallenge(button->type);
        // A replay has no shop, so an empty stock locks the button instead of offering more.
        n <= 0 ? button->Lock() : button->OpenNumber(n);
    }
}

bool bottombar::CheckLevelLockBooster(BoostType type) const {
    return VariableSystem::levelCurrent == kPoseidonTutorialLevel && type != BoostType::Dragon;
}

void bottombar::LockAllItem() {
    for (const Ref<BoosterBarBottom>& button : lstBooster)
        if (button) button->Lock();
}

int bottombar::GetNumberBoosterDailyChallenge(BoostType type) const {
    return DailyChallengeMain::Instance ? DailyChallengeMain::Instance->GetNumberBooster(type) : 0;
}

void bottombar::set_bar_shown(bool shown) {
    // With the setting off, both notifications leave the bar as it is. Only the image and the grid
    // are switched, not this component's own object.
    if (!VariableSystem::isHaveBottomItem) return;
    if (bottomBarImg) bottomBarImg->set_active(shown);
    if (bottomBarGrid) bottomBarGrid->set_active(shown);
}
void bottombar::HiddenItem() {
    set_bar_shown(false);
}
void bottombar::ShowBackItem() {
    set_bar_shown(true);
}

}  // namespace gb
