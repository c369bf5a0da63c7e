// Duels: one saved done flag per row of lstPVP, position for position.

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"

namespace gb {

namespace {
// Gives the row's position, which is also the position of its done flag; -1 when no duel has that
// level.
int FindDuel(const std::vector<PVP>& duels, int level) {
    for (size_t i = 0; i < duels.size(); ++i)
        if (duels[i].Level == level) return static_cast<int>(i);
    return -1;
}
}  // namespace

void GameManagers::SetInitPVPPlayerPrefs() {
    auto done = VariableSystem::ListPVPDone();
    const int levelMax = VariableSystem::LevelMax();
    // Only duels strictly below the highest level are closed: at level 20 a duel of level 12 is
    // marked and one of level 20 stays open. No flag is ever cleared here, and the shorter list
    // bounds the loop.
    for (size_t i = 0; i < lstPVP.size() && i < done.size(); ++i)
        if (lstPVP[i].Level < levelMax) done[i] = true;
    VariableSystem::ListPVPDone(done);
}

PVP GameManagers::GetPvP(int level) const {
    const int index = FindDuel(lstPVP, level);
    return index < 0 ? PVP{} : lstPVP[static_cast<size_t>(index)];
}

// A duel is offered only while the player stands at their highest level, is not already in a duel,
// and that level's flag is unset.
bool GameManagers::CheckOpenPVPOnMap() const {
    const int levelMax = VariableSystem::LevelMax();
    if (VariableSystem::IsPVP() || VariableSystem::levelCurrent != levelMax) return false;
    const auto done = VariableSystem::ListPVPDone();
    for (size_t i = 0; i < lstPVP.size() && i < done.size(); ++i)
        if (lstPVP[i].Level == levelMax && !done[i]) return true;
    return false;
}

bool GameManagers::CheckOpenPVPInGame() const {
    // An island mini game plays at the highest level but is never that level's duel.
    if (GamePlay::Instance && GamePlay::Instance->isMiniGameYourIsland) return false;
    return VariableSystem::IsPVP() && VariableSystem::levelCurrent == VariableSystem::LevelMax() &&
           FindDuel(lstPVP, VariableSystem::levelCurrent) >= 0;
}

// A level without a duel, or without a flag at its position, changes no flag.
void GameManagers::SetPVPStatus(int level, bool state) {
    auto done = VariableSystem::ListPVPDone();
    const int index = FindDuel(lstPVP, level);
    if (index >= 0 && static_cast<size_t>(index) < done.size()) done[static_cast<size_t>(index)] = state;
    VariableSystem::ListPVPDone(done);
}

// Adds the row's Coin to the player's balance; a level without a duel adds nothing.
void GameManagers::ReturnCoinPVP(int level) {
    const int index = FindDuel(lstPVP, level);
    if (index >= 0) VariableSystem::AddCoin(lstPVP[static_cast<size_t>(index)].Coin);
    VariableSystem::ListPVPDone(VariableSystem::ListPVPDone());
}

}  // namespace gb
