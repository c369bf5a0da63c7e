/*
 * Pays out the VIP bundle in one call: it logs the coins, credits each boost while adding its
 * reward line, then switches adverts off and sets the run's two VIP flags. Each call pays again,
 * so the caller must make sure that it runs once per grant.
 */
#include "shop/vip_welcome.h"

#include <string>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "net/log_manager.h"
#include "shop/hx_ads.h"

namespace gb {

void GrantVipWelcome(std::vector<ItemRewardResult>& lines) {
    LogManager::LogResource("source", "SUB", "", "gold", kVipCoins, VariableSystem::LevelMax());
    const std::pair<ItemRewardResult, int> grants[] = {
        {{BoostType::Gold, std::to_string(kVipCoins)}, kVipCoins},
        {{BoostType::Dragon, std::to_string(kVipDragons)}, kVipDragons},
        {{BoostType::UnLimitTimePlay, std::to_string(kVipMinutes) + "\""}, kVipMinutes}};
    for (const auto& [line, count] : grants) {
        lines.push_back(line);
        VariableSystem::AddBoost(line.Type, count);
    }
    // Added outside the loop, since this reward is a stored flag with no count to credit.
    lines.push_back({BoostType::RemoveAds, "Remove Ads"});
    VariableSystem::IsSubcriptionRemoveAds(true);
    if (HX_Ads::Current) HX_Ads::Current->HideBanner();
    if (auto managers = GameManagers::Instance()) {
        managers->IsDailyTaskDoubleRewards = true;
        managers->IsJoinRaceTournamentFree = true;
    }
}

}  // namespace gb
