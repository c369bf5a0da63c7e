/*
 * Supplies ProducingIsland with what differs for the forest: its table, two storages, the saved
 * level and the popup. Super swap is stored under BoostType::ThreeBallShow at index 0 and gold at
 * index 1, and the header relies on that order. Without a manager, InformationPopup returns null.
 */
#include "island/buildings/forest_island.h"

#include "data/variable_system.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/your_island_manager.h"

namespace gb {

ForestIsland::ForestIsland() {
    Data = &LoadIslandTables().Forest;
}

std::vector<IslandStorage> ForestIsland::MakeStorages() const {
    return {{BoostType::ThreeBallShow, &VariableSystem::SuperSwapForest, &VariableSystem::SuperSwapForest,
             "ForestSuperSwapCountDown", superSwapCountDown},
            {BoostType::Gold, &VariableSystem::GoldForest, &VariableSystem::GoldForest, "ForestGoldCountDown",
             goldCountDown}};
}

int ForestIsland::SavedLevel() const {
    return VariableSystem::ForestLevel();
}
void ForestIsland::SaveLevel(int level) {
    VariableSystem::ForestLevel(level);
}

UIBenefitOverTime* ForestIsland::InformationPopup() const {
    auto manager = YourIslandManager::Instance();
    return manager ? manager->uiForestInformation.get() : nullptr;
}

}  // namespace gb
