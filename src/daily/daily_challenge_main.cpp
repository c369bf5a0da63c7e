/*
 * Runs a daily challenge from scene start to payout. awake copies the saved replay flag into
 * isReplayGame, and that copy decides both the partner items' charge and the factor of the payout.
 * WinGame resets the saved challenge, takes the rewards selected by the content manager's
 * DailyChallenge, pays them and turns the same list into the popup's lines. The booster methods
 * work on lstDailyBoosterReplay by type and leave unlisted types alone.
 */
#include "daily/daily_challenge_main.h"

#include <algorithm>
#include <string>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "shop/hx_ads.h"
#include "ui/localization/units.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
// Returns a pointer into the vector, or nullptr for an unlisted type. Adding or removing entries
// can invalidate it, so the callers use it at once and do not keep it.
DailyChallengeBoosterReplay* entry_of(std::vector<DailyChallengeBoosterReplay>& stock, BoostType type) {
    auto found = std::ranges::find(stock, type, &DailyChallengeBoosterReplay::Type);
    return found == stock.end() ? nullptr : &*found;
}
}  // namespace

void DailyChallengeMain::awake() {
    // A second controller does not displace the first; on_destroy matches this by letting only the
    // registered one clear Instance.
    if (!Instance) Instance = Ref<DailyChallengeMain>(*this);
    // The copy is needed because WinGame clears the saved flag before it works out the factor.
    isReplayGame = VariableSystem::DailyChallengeReplay();
    if (HX_Ads::Current) HX_Ads::Current->HideBanner();
}

void DailyChallengeMain::on_disable() {
    if (HX_Ads::Current) HX_Ads::Current->ShowBanner();
}

void DailyChallengeMain::on_destroy() {
    if (Instance.get() == this) Instance.reset();
}

void DailyChallengeMain::PurchaseFailed() {
    // Lifts the purchase cover, so that a failed purchase does not leave it over the scene.
    SetActiveLoadingIAPActive(false);
}

void DailyChallengeMain::SetActiveLoadingIAPActive(bool active) {
    if (objLoadingIAP) objLoadingIAP->set_active(active);
}

void DailyChallengeMain::SetBoosterPartner() {
    // Dropping the pending call first means that repeated calls lead to one charge, 1.5 s after
    // the last of them.
    cancel(&DailyChallengeMain::SetDefaultBoosterPartner);
    after(kPartnerChargeDelay, &DailyChallengeMain::SetDefaultBoosterPartner);
}

// Only a replay writes the half charge, and only for places whose Id_item is not zero.
// SetDefaultAllItemPartner runs in both cases, and after the charges are written. Without a level
// nothing happens.
void DailyChallengeMain::SetDefaultBoosterPartner() {
    mainscript* level = mainscript::Instance.get();
    if (!level) return;
    if (isReplayGame)
        for (size_t i = 0; i < LevelData::Id_item.size(); ++i)
            if (LevelData::Id_item[i]) level->itemfree[i] = kReplayCharge;
    level->SetDefaultAllItemPartner();
}

int DailyChallengeMain::GetNumberBooster(BoostType type) const {
    auto found = std::ranges::find(lstDailyBoosterReplay, type, &DailyChallengeBoosterReplay::Type);
    // -1 keeps an unlisted type apart from a listed one whose stock is 0.
    return found == lstDailyBoosterReplay.end() ? -1 : found->Number;
}

void DailyChallengeMain::SetNumberBooster(BoostType type, int value) {
    if (auto* entry = entry_of(lstDailyBoosterReplay, type)) entry->Number = value;
}

void DailyChallengeMain::AddBooster(BoostType type, int value) {
    if (auto* entry = entry_of(lstDailyBoosterReplay, type)) entry->Number += value;
}

// Spending stops at zero: a stock of 3 less 1 leaves 2, and 3 less 5 leaves 0. The upper bound
// keeps a negative value from raising the stock. Number must not be negative on entry, because
// std::clamp needs its lower bound to be no higher than its upper one.
void DailyChallengeMain::SpendBooster(BoostType type, int value) {
    if (auto* entry = entry_of(lstDailyBoosterReplay, type))
        entry->Number = std::clamp(entry->Number - value, 0, entry->Number);
}

void DailyChallengeMain::ReloadScene() {
    if (GamePlay::Instance) GamePlay::Instance->LoadScene("DailyChallenge");
}

// The reward names and the booster names differ, so a new reward type needs its own case here.
// Without one it becomes None, which AddReward pays as nothing.
BoostType DailyChallengeMain::GetResultType(DailyChallengeRewardType type) {
    switch (type) {
        case DailyChallengeRewardType::Gold: return BoostType::Gold;
        case DailyChallengeRewardType::Telescope: return BoostType::ShowMoreWay;
        case DailyChallengeRewardType::Rainbow: return BoostType::RainBow;
        case DailyChallengeRewardType::Godsea: return BoostType::Dragon;
        case DailyChallengeRewardType::SuperSwap: return BoostType::ThreeBallShow;
        case DailyChallengeRewardType::UnlimitedLives: return BoostType::UnLimitTimePlay;
        case DailyChallengeRewardType::LockDevil: return BoostType::LockDevil;
        case DailyChallengeRewardType::LockDead: return BoostType::LockDead;
        case DailyChallengeRewardType::LocksubHolo: return BoostType::LocksubHolo;
        default: return BoostType::None;
    }
}

RewardLines DailyChallengeMain::GetItemRewardResult(const std::vector<DailyChallengeSimpleReward>& rewards,
                                                    int factor) {
    auto lines = std::make_shared<std::vector<ItemRewardResult>>();
    for (const DailyChallengeSimpleReward& reward : rewards) {
        const BoostType type = GetResultType(reward.Type);
        // With factor 3, a reward of 2 reads "6", while 10 minutes of unlimited lives go to
        // minutes_text as 30.
        const int amount = reward.Number * factor;
        std::string text = type == BoostType::UnLimitTimePlay ? minutes_text(amount) : std::to_string(amount);
        lines->emplace_back(type, std::move(text));
    }
    return lines;
}

// Gold goes to the coin balance and None is dropped; every other type, unlimited lives included,
// goes to AddBoost.
void DailyChallengeMain::AddReward(const DailyChallengeSimpleReward& reward, int factor) {
    const int n = reward.Number * factor;
    const BoostType type = GetResultType(reward.Type);
    if (type == BoostType::Gold)
        VariableSystem::AddCoin(n);
    else if (type != BoostType::None)
        VariableSystem::AddBoost(type, n);
}

void DailyChallengeMain::AddReward(const std::vector<DailyChallengeSimpleReward>& rewards, int factor) {
    for (const DailyChallengeSimpleReward& reward : rewards) AddReward(reward, factor);
}

void DailyChallengeMain::WinGame() {
    VariableSystem::levelCurrent = VariableSystem::LevelMax() - 1;
    VariableSystem::DailyChallengeReplay(false);
    VariableSystem::DailyChallenge(-1);
    // The -1 here and the None below are the values DailyChallenge::Init takes as nothing drawn,
    // so the next set-up picks a new level and a new random reward.
    VariableSystem::DailyChallengeLevel(-1);
    VariableSystem::DailyChallengeRandom(DailyChallengeRewardType::None);
    auto managers = GameManagers::Instance();
    // This is a copy of the list, empty without a content manager; in that case the popup still
    // opens, with no lines.
    const auto rewards =
        managers ? managers->dailyChallenge.lstDailyChallengeRewardSelected : std::vector<DailyChallengeSimpleReward>{};
    // The same factor must go to the payment and to the lines, or the popup would show other
    // amounts than were paid. A reward of 20 coins becomes 60 on a replay.
    const int factor = isReplayGame ? kReplayFactor : 1;
    AddReward(rewards, factor);
    lstItemRewardResult = GetItemRewardResult(rewards, factor);
    log::info("Daily challenge won: {} rewards, x{}", rewards.size(), factor);
    if (popupResultPop) popupResultPop->Init(&object(), true, lstItemRewardResult, true);
}

}  // namespace gb
