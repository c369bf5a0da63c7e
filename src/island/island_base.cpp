/*
 * Holds the steps that the island's buildings share: working out the lock state, choosing which
 * objects to show, pricing the next level and carrying out an upgrade. Init settles the VIP flag,
 * the data, the lock state and the look, in that order. Prices come from the table a building
 * returns through StarTable, and the level is read and written through SavedLevel and SaveLevel.
 * UpgradeConnected is the part of an upgrade that runs after the connection is confirmed, while
 * ShowDisconnect handles the other outcome.
 */
#include "island/island_base.h"

#include <algorithm>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "island/info/construction_upgrade.h"
#include "island/your_island_manager.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {

std::string level_text(int level) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(Key::Level) + " " + std::to_string(level);
}
}  // namespace

Routine CheckInternet(std::function<void(bool)> action) {
    return GameManagers::CheckInternetConnection(std::move(action));
}

void IslandBase::Open() {
    object().set_active(true);
}

void IslandBase::Close() {
    object().set_active(false);
}

// SetLevelUnlock must come before SetConstruction, which reads IsUnlocked to pick the look and
// LevelUnlock for the lock text.
void IslandBase::Init() {
    IsVip = YourIslandManager::Instance() && YourIslandManager::Instance()->IsVip;
    SetDataCurrent();
    SetLevelUnlock();
    SetConstruction();
}

// An empty plot has no level to show: it says that the building is still to be built.
void IslandBase::SetLevel() {
    if (!txtLevel) return;
    txtLevel->set_text(Level > 0 ? level_text(Level)
                                 : LocalizationManager::GetOrCreate().GetLocalizedValue(Key::NotBuiltYet));
}

// The test for a positive LevelUnlock matters because the default GetLevelUnlock gives -1 and an
// empty table holds 0; the player's level would pass the comparison with either, and the building
// would open.
void IslandBase::SetLevelUnlock() {
    LevelUnlock = GetLevelUnlock();
    IsUnlocked = LevelUnlock > 0 && VariableSystem::LevelMax() >= LevelUnlock;
    log::debug("==============> {} lvl: {}/ isUnlock: {}", object().name(), LevelUnlock, IsUnlocked);
}

void IslandBase::SetConstruction() {
    set_shown(objLock, !IsUnlocked);
    set_shown(objUnlock, IsUnlocked);
    set_shown(objLockLook, !IsUnlocked);
    set_shown(objUnlockLook, IsUnlocked);
    if (IsUnlocked)
        SetObjectLevelUnlock();
    else
        SetTextUnlockLevel();
}

// At most one entry is shown: at level 2 it is entry 2. A level beyond the end of the list hides
// them all.
void IslandBase::SetObjectLevelUnlock() {
    for (size_t i = 0; i < lstLevelUnlock.size(); ++i) set_shown(lstLevelUnlock[i], static_cast<int>(i) == Level);
}

void IslandBase::SetTextUnlockLevel() {
    if (txtLock) txtLock->set_text(level_text(LevelUnlock));
}

// The cap is tested first because GetStarUpgrade answers -1 past the last level, a price that any
// star total would meet.
bool IslandBase::CheckUpgrade() {
    if (Level >= GetLevelMaxUpgrade()) return false;
    return VariableSystem::TotalStar() >= GetStarUpgrade(Level + 1);
}

void IslandBase::Upgrade() {
    VariableSystem::YourIslandFireBaseLogEventUpgrade();
}

Times IslandBase::GetTimeType(TimeType unit) {
    switch (unit) {
        case TimeType::Hours: return Times::Hours;
        case TimeType::Minutes: return Times::Minutes;
        case TimeType::Seconds: return Times::Seconds;
        default: return Times::None;
    }
}

void IslandBase::_UpgradeClick() {
    PlaySound(clipBtnClick);
    Upgrade();
}

void IslandBase::_GetBenefitOverTime() {
    VariableSystem::YourIslandFireBaseLogEventHarvest();
}

// Entry 0 prices the step to level 1, so level 3 reads entry 2. Level 0, a level past the table or
// a missing table gives -1.
int IslandBase::GetStarUpgrade(int level) {
    const auto* stars = StarTable();
    if (!stars || stars->empty() || level < 1 || level > static_cast<int>(stars->size())) return -1;
    return (*stars)[static_cast<size_t>(level - 1)].Star;
}

int IslandBase::GetLevelMaxUpgrade() {
    const auto* stars = StarTable();
    return stars && !stars->empty() ? static_cast<int>(stars->size()) : -1;
}

void IslandBase::ShowUpgradeOffer() {
    if (!uiUpgrade) return;
    if (CheckUpgrade())
        uiUpgrade->Init(GetStarUpgrade(Level + 1));
    else
        uiUpgrade->Close();
}

// The qualified call runs just the base's logging, not a building's override. Price and stars are
// checked here again because the probe finishes later than the tap, and either may have changed
// meanwhile. Stars are spent only after both checks pass.
bool IslandBase::UpgradeConnected() {
    IslandBase::Upgrade();
    AfterUpgradeLogged();
    const int cost = GetStarUpgrade(Level + 1);
    if (cost < 0 || Level >= GetLevelMaxUpgrade()) return false;
    if (VariableSystem::TotalStar() < cost) return false;
    VariableSystem::SpendStar(cost);
    // The new level builds on the saved one and stops at the top: with five steps, 3 becomes 4 and
    // 5 stays 5.
    const int level = std::clamp(SavedLevel() + 1, 0, GetLevelMaxUpgrade());
    log::debug("=============> Level {}: {}/ Max upgrade: {}", object().name(), level, GetLevelMaxUpgrade());
    SaveLevel(level);
    if (YourIslandManager::Instance()) YourIslandManager::Instance()->ResetInformation();
    return true;
}

void IslandBase::ShowDisconnect() {
    log::debug("========================> Internet disconnect!!!");
    auto manager = YourIslandManager::Instance();
    if (manager && manager->uiInternetDisconnect)
        manager->uiInternetDisconnect->Init(
            LocalizationManager::GetOrCreate().GetLocalizedValue(Key::ConnectInternetToContinue));
}

}  // namespace gb
