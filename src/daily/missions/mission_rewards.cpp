/*
 * Pays claimed coins and plays the click sound; the balance and the log come before the popup, so
 * without a map only the display is missing.
 */
#include "daily/missions/mission_rewards.h"

#include "data/variable_system.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "platform/core/object.h"
#include "ui/audio/sound_base.h"
#include "ui/rewards/result_pop.h"

namespace gb {

void pay_mission_coins(const Object& owner, std::string_view itemType, int coins, const RewardLines& lines) {
    // The row reuses this shared list, so it is emptied first; a claim of 50 leaves one Gold line,
    // "50".
    lines->clear();
    lines->emplace_back(BoostType::Gold, std::to_string(coins));
    VariableSystem::AddCoin(coins);
    LogManager::LogResource(FlowTypeName(FlowType::source), itemType, "", "gold", coins, VariableSystem::LevelMax());
    if (MapController::instance && MapController::instance->resultPopup)
        MapController::instance->resultPopup->Init(&owner, true, lines, false);
}

void play_click() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
}

}  // namespace gb
