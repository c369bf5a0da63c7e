// The VIP tier bought on the map: its welcome grant of coins, a Dragon, an hour of unlimited lives and no adverts.

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "shop/hx_ads.h"
#include "shop/ui_left_map.h"
#include "shop/ui_subcription.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
constexpr int kVipCoins = 300;
constexpr int kVipDragons = 1;
constexpr int kVipMinutes = 60;
}  // namespace

void MapController::OpenSubcriptonPack() {
    if (uiSubcription) uiSubcription->Init();
}

void MapController::_SubcriptionClick() {
    PlaySoundClick();
    OpenSubcriptonPack();
}

void MapController::SubPurchaseSuccessful() {
    if (uiSubcription) uiSubcription->Close();
    if (UILeft) UILeft->CloseSubcription();
    SetIAPLoadingActive(false);
    AddReward();
}

void MapController::SubPurchaseFailed() {
    SetIAPLoadingActive(false);
}

void MapController::AddReward() {
    lstItemRewardResult->clear();
    LogManager::LogResource("source", "SUB", "", "gold", kVipCoins, VariableSystem::LevelMax());
    const ItemRewardResult grants[] = {{BoostType::Gold, std::to_string(kVipCoins)},
                                       {BoostType::Dragon, std::to_string(kVipDragons)},
                                       {BoostType::UnLimitTimePlay, std::to_string(kVipMinutes) + "\""}};
    const int counts[] = {kVipCoins, kVipDragons, kVipMinutes};
    for (size_t i = 0; i < std::size(grants); ++i) {
        lstItemRewardResult->push_back(grants[i]);
        VariableSystem::AddBoost(grants[i].Type, counts[i]);
    }
    lstItemRewardResult->push_back({BoostType::RemoveAds, "Remove Ads"});
    VariableSystem::IsSubcriptionRemoveAds(true);
    if (HX_Ads::Current) HX_Ads::Current->HideBanner();
    if (auto managers = GameManagers::Instance()) {
        managers->IsDailyTaskDoubleRewards = true;
        managers->IsJoinRaceTournamentFree = true;
    }
    // The hour just granted frees lives at once, not from the next map on.
    CheckUnlimitTime();
    if (resultPopup) resultPopup->Init(&object(), true, lstItemRewardResult, false);
}

void MapController::_SubAddUnlimitedTimeANewDay() {
    // The daily hour is the VIP tier's: nobody else is owed it.
    if (!VariableSystem::IsSubcriptionRemoveAds()) return;
    VariableSystem::AddBoost(BoostType::UnLimitTimePlay, kVipMinutes);
    CheckUnlimitTime();
}

void MapController::ShowItemReward() {
    lstItemRewardResult->clear();
}

}  // namespace gb
