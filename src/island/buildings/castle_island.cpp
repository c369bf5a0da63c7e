/*
 * Ties the castle to the production logic of ProducingIsland by supplying its table, storages,
 * saved level and popup. The base addresses a storage by its place in the MakeStorages list, so
 * unlimited time must stay at 0 and gold at 1, the numbers the header's methods pass.
 * InformationPopup gives null while there is no manager.
 */
#include "island/buildings/castle_island.h"

#include "data/variable_system.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/your_island_manager.h"

namespace gb {

CastleIsland::CastleIsland() {
    Data = &LoadIslandTables().Castle;
}

std::vector<IslandStorage> CastleIsland::MakeStorages() const {
    return {{BoostType::UnLimitTimePlay, &VariableSystem::UnlimitedTimeCastle, &VariableSystem::UnlimitedTimeCastle,
             "CastleUnlimitedTimeCountDown", unlimitedTimeCountDown},
            {BoostType::Gold, &VariableSystem::GoldCastle, &VariableSystem::GoldCastle, "CastleGoldCountDown",
             goldCountDown}};
}

int CastleIsland::SavedLevel() const {
    return VariableSystem::CastleLevel();
}
void CastleIsland::SaveLevel(int level) {
    VariableSystem::CastleLevel(level);
}

UIBenefitOverTime* CastleIsland::InformationPopup() const {
    auto manager = YourIslandManager::Instance();
    return manager ? manager->uiCastleInformation.get() : nullptr;
}

}  // namespace gb
