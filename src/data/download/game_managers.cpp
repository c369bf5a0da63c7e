/*
 * Brings the manager up in order: awake registers it and fills the tables and reference lists,
 * then start requests downloads and applies VIP benefits.
 */
#include "data/download/game_managers.h"

#include "data/variable_system.h"

namespace gb {

GameManagers::GameManagers() {
    IsDontDestroyOnLoad = true;
}

void GameManagers::awake() {
    if (!Register()) return;  // a second manager goes at once
    LoadDesignTables(*this);
    LoadContentReferences(*this);
}

void GameManagers::start() {
    LoadAddressableBegin();
    VariableSystem::LoginSecondTimes(VariableSystem::LoginSecondTimes() + 1);
    SubInit();
    LoadMapAddressable();
}

}  // namespace gb
