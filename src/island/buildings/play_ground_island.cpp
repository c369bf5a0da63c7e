/*
 * Picks the playground's gift list from its level and VIP tier and turns it into daily turn limits
 * held by VariableSystem. SetDataCurrent chooses the table and the level's list, ReadLimits copies
 * the turns into four fields, and SetData or _ResetDataNewDay passes them on, so the list must be
 * current before the limits are read. Upgrading and playing go through a connection check first.
 */
#include "island/buildings/play_ground_island.h"

#include <algorithm>

#include "data/variable_system.h"
#include "island/minigame/ui_play_ground.h"
#include "island/your_island_manager.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr std::string_view kHandShown = "PlayGorundFirstOpenTutorial";
}

PlayGroundIsland::PlayGroundIsland() {
    // Data has to be set before the two getters run, since without it they hand back the still
    // empty members.
    Data = &LoadIslandTables().PlayGround;
    PlayGameNormals = GetPlayGameNormals();
    PlayGameVips = GetPlayGameVips();
}

int PlayGroundIsland::SavedLevel() const {
    return VariableSystem::PlayGroundLevel();
}
void PlayGroundIsland::SaveLevel(int level) {
    VariableSystem::PlayGroundLevel(level);
}

// The level is capped at the last entry: with 5 entries, level 7 reads index 4. At level 0 or with
// an empty table, lstBenefit keeps its earlier content.
void PlayGroundIsland::SetDataCurrent() {
    PlayGames = IsVip ? PlayGameVips : PlayGameNormals;
    if (Level > 0 && !PlayGames.empty())
        lstBenefit =
            PlayGames[static_cast<size_t>(std::min<int>(Level, static_cast<int>(PlayGames.size())) - 1)].lstGift;
}

// Levels count from 1, so level 3 reads index 2. A level past the end gives no entry, unlike
// SetDataCurrent, which falls back to the last one.
std::optional<BenefitPlayGameLevel> PlayGroundIsland::Entry(const std::vector<BenefitPlayGameLevel>& list, int level) {
    if (list.empty() || level <= 0 || level > static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(level - 1)];
}

std::optional<BenefitPlayGameLevel> PlayGroundIsland::GetBenefitPlayGame(int level) const {
    // Until SetDataCurrent has filled PlayGames, the table is chosen directly by the VIP flag.
    return Entry(PlayGames.empty() ? (IsVip ? PlayGameVips : PlayGameNormals) : PlayGames, level);
}

std::optional<BenefitPlayGameLevel> PlayGroundIsland::GetBenefitPlayGameVIP(int level) const {
    return Entry(PlayGameVips, level);
}

int PlayGroundIsland::GetBenefitNumber(BoostType type) const {
    for (const auto& gift : lstBenefit)
        if (gift.GameMode == type) return gift.NumberGift;
    return -1;
}

void PlayGroundIsland::ReadLimit(BoostType mode, int& limit) const {
    for (const auto& gift : lstBenefit)
        if (gift.GameMode == mode) {
            limit = gift.Turn;
            return;
        }
}

void PlayGroundIsland::SetGodseaData() {
    ReadLimit(BoostType::Dragon, godseaTurnLimited);
}
void PlayGroundIsland::SetRainbowData() {
    ReadLimit(BoostType::RainBow, rainbowTurnLimited);
}
void PlayGroundIsland::SetSuperSwapData() {
    ReadLimit(BoostType::ThreeBallShow, superSwapTurnLimited);
}
void PlayGroundIsland::SetTelescopeData() {
    ReadLimit(BoostType::ShowMoreWay, telescopeTurnLimited);
}

void PlayGroundIsland::ReadLimits() {
    SetGodseaData();
    SetRainbowData();
    SetSuperSwapData();
    SetTelescopeData();
}

void PlayGroundIsland::SetData() {
    ReadLimits();
    VariableSystem::InitTurn(godseaTurnLimited, rainbowTurnLimited, superSwapTurnLimited, telescopeTurnLimited);
}

void PlayGroundIsland::Init() {
    Level = SavedLevel();
    IslandBase::Init();
    SetLevel();
    if (!IsUnlocked) return;
    ShowUpgradeOffer();
    if (Level > 0) SetData();
}

// VIP state and level are read again first because the table choice, the building's look and the
// limits below depend on them. A locked building stops before its limits are touched.
void PlayGroundIsland::ResetInformation() {
    IsVip = YourIslandManager::Instance() && YourIslandManager::Instance()->IsVip;
    Level = SavedLevel();
    SetLevelUnlock();
    SetLevel();
    if (!IsUnlocked) return;
    SetDataCurrent();
    SetConstruction();
    ShowUpgradeOffer();
    SetData();
}

void PlayGroundIsland::SetConstruction() {
    IslandBase::SetConstruction();
    if (!IsUnlocked || Level <= 0) return;
    if (objEffectMiniGame) objEffectMiniGame->set_active(true);
    // The hand appears on the first display of a built playground; the saved 1 keeps it from being
    // switched on again in later sessions.
    if (Prefs::get_int(kHandShown, -1) > 0) return;
    Prefs::set_int(kHandShown, 1);
    if (objHandTutMiniGame) objHandTutMiniGame->set_active(true);
}

// Uses ResetTurn where SetData uses InitTurn. The limits are read again first, so the new day
// starts with those of the current list.
void PlayGroundIsland::_ResetDataNewDay() {
    if (!IsUnlocked || Level <= 0) return;
    ReadLimits();
    VariableSystem::ResetTurn(godseaTurnLimited, rainbowTurnLimited, superSwapTurnLimited, telescopeTurnLimited);
}

void PlayGroundIsland::Upgrade() {
    Probe(&PlayGroundIsland::UpgradeStep);
}

void PlayGroundIsland::UpgradeStep() {
    UpgradeConnected();
}

// The flag blocks further taps while the check runs. It is cleared when offline or when there is
// no popup to open; after a successful opening it stays set until SetPlayMiniGameClick(false).
void PlayGroundIsland::_PlayMiniGameClick() {
    if (isPlayMiniGameClicked) return;
    isPlayMiniGameClicked = true;
    if (objHandTutMiniGame) objHandTutMiniGame->set_active(false);
    Ref<PlayGroundIsland> self(*this);
    start_routine(CheckInternet([self](bool ok) {
        // The check finishes later, when the building may already be gone, hence the Ref instead
        // of a bare this.
        if (!self) return;
        if (!ok) {
            self->isPlayMiniGameClicked = false;
            return ShowDisconnect();
        }
        self->PlayStep();
    }));
}

void PlayGroundIsland::PlayStep() {
    // An unlocked building still at level 0 also counts as locked. The popup opens either way and
    // receives this state.
    const bool locked = !(IsUnlocked && Level > 0);
    log::debug("==============> Select mini game mode: {}", locked);
    auto manager = YourIslandManager::Instance();
    if (manager && manager->uiPlayGround)
        manager->uiPlayGround->Init(locked, IsVip, Level);
    else
        isPlayMiniGameClicked = false;
}

}  // namespace gb
