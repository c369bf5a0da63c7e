/*
 * Gives ProducingIsland the mine's table, saved level, popup and single storage. Gold sits at
 * index 0 here, while the buildings with two storages keep it at index 1, so code using an index
 * cannot be shared between them unchanged.
 */
#include "island/buildings/goldmine_island.h"

#include "data/variable_system.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/your_island_manager.h"

namespace gb {

GoldmineIsland::GoldmineIsland() {
    Data = &LoadIslandTables().Goldmine;
}

std::vector<IslandStorage> GoldmineIsland::MakeStorages() const {
    return {{BoostType::Gold, &VariableSystem::GoldGoldmine, &VariableSystem::GoldGoldmine, "GoldmineGoldCountDown",
             goldCountDown}};
}

int GoldmineIsland::SavedLevel() const {
    return VariableSystem::GoldmineLevel();
}
void GoldmineIsland::SaveLevel(int level) {
    VariableSystem::GoldmineLevel(level);
}

UIBenefitOverTime* GoldmineIsland::InformationPopup() const {
    auto manager = YourIslandManager::Instance();
    return manager ? manager->uiGoldmineInformation.get() : nullptr;
}

}  // namespace gb
