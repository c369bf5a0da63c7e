// The VIP tier bought on the map: its welcome grant (shop/vip_welcome.h) and its daily hour of unlimited lives.

#include "data/variable_system.h"
#include "map/map_controller.h"
#include "shop/ui_left_map.h"
#include "shop/ui_subcription.h"
#include "shop/vip_welcome.h"
#include "ui/rewards/result_pop.h"

namespace gb {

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
    GrantVipWelcome(*lstItemRewardResult);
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
