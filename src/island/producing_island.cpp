/*
 * Turns finished timer periods into saved, capped amounts and harvests them into the player's
 * stocks. Setup binds the timers to their handlers, and Init then loads the level, fills the panel
 * and starts the timers. DonePeriod handles a period that ends in play, DonePeriodsOut those that
 * ended while away; both let the timer go on only while there is room. Harvest restarts a timer
 * that stopped at the cap. These steps read lstBenefit, which has to match the current Level and
 * IsVip.
 */
#include "island/producing_island.h"

#include <algorithm>

#include "data/variable_system.h"
#include "island/info/construction_upgrade.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/info/ui_benefit_show.h"
#include "island/your_island_manager.h"
#include "ui/timers/count_down_over_time.h"

namespace gb {

void ProducingIsland::Setup() {
    storages = MakeStorages();
    Normals = GetNormals();
    Vips = GetVips();
    // The handlers keep a position in storages, not a reference, so the list must not be reordered
    // or shortened once they are bound.
    for (size_t i = 0; i < storages.size(); ++i) {
        auto& timer = storages[i].timer;
        if (!timer) continue;
        timer->eventDoneCountDown.add(*this, [this, i] { DonePeriod(i); });
        timer->eventDoneCountDownTimeOut.add(*this, [this, i](int count) { DonePeriodsOut(i, count); });
    }
}

void ProducingIsland::Init() {
    // Loaded before the base Init, so that whatever the base derives from Level starts from the
    // saved value.
    Level = SavedLevel();
    IslandBase::Init();
    SetLevel();
    ShowHarvestButton();
    if (uiBenefitShow) uiBenefitShow->Close();
    if (!IsUnlocked) return;
    if (CheckUpgrade()) BeforeOffer();
    ShowUpgradeOffer();
    // Level 0 is an unlocked plot with nothing built: it gets the upgrade offer but no amounts and
    // no timers.
    if (Level == 0) return;
    SetBenefitShow();
    CountDownInit();
    AfterInit();
}

void ProducingIsland::ResetInformationProducing() {
    // Refreshed before SetDataCurrent, which chooses between the VIP and the normal table by it.
    // Without a manager the player counts as not VIP.
    IsVip = YourIslandManager::Instance() && YourIslandManager::Instance()->IsVip;
    Level = SavedLevel();
    SetLevel();
    ShowHarvestButton();
    SetLevelUnlock();
    if (!IsUnlocked) return;
    SetDataCurrent();
    SetConstruction();
    ShowUpgradeOffer();
    SetBenefitShow();
    CountDownInit();
}

void ProducingIsland::ShowHarvestButton() {
    if (btnHarvest) btnHarvest->set_active(Level > 0);
}

void ProducingIsland::SetDataCurrent() {
    OverTimes = IsVip ? Vips : Normals;
    // A level beyond the table produces by its last entry.
    if (Level > 0 && !OverTimes.empty())
        lstBenefit =
            OverTimes[static_cast<size_t>(std::min<int>(Level, static_cast<int>(OverTimes.size())) - 1)].lstGift;
}

// Unlike SetDataCurrent, this gives no value for a level outside the table instead of using the
// last entry. It reads Data directly, so an override of GetNormals has no effect here.
std::optional<BenefitOverTimeLevel> ProducingIsland::GetNormalGiftBenefitOverTime(int level) {
    if (!Data || level < 1 || level > static_cast<int>(Data->Normals.size())) return std::nullopt;
    return Data->Normals[static_cast<size_t>(level - 1)];
}

std::optional<BenefitOverTimeLevel> ProducingIsland::GetVipGiftBenefitOverTime(int level) {
    if (!Data || level < 1 || level > static_cast<int>(Data->Vips.size())) return std::nullopt;
    return Data->Vips[static_cast<size_t>(level - 1)];
}

// The pointer leads into lstBenefit and must not be kept across SetDataCurrent, which replaces
// that list.
const BenefitOverTimeSimple* ProducingIsland::GetBenefitSimple(BoostType type) const {
    for (const auto& entry : lstBenefit)
        if (entry.Type == type) return &entry;
    return nullptr;
}

int ProducingIsland::Index(BoostType type) const {
    for (size_t i = 0; i < storages.size(); ++i)
        if (storages[i].type == type) return static_cast<int>(i);
    return -1;
}

void ProducingIsland::SetBenefitShow() {
    if (Level == 0 || !uiBenefitShow) return;
    // Coins first, then the other product.
    for (size_t k = storages.size(); k-- > 0;) {
        const auto& storage = storages[k];
        const auto* entry = GetBenefitSimple(storage.type);
        if (!entry) continue;
        const int amount = storage.amount();
        uiBenefitShow->Init(storage.type, amount, amount >= entry->Store);
    }
}

void ProducingIsland::CountDownInit() {
    if (Level <= 0 || lstBenefit.empty()) return;
    for (size_t i = 0; i < storages.size(); ++i) StartTimer(i);
}

void ProducingIsland::StartTimer(size_t index) {
    const auto& storage = storages[index];
    const auto* entry = GetBenefitSimple(storage.type);
    if (storage.timer && entry) storage.timer->Init(storage.timerKey, entry->Time, entry->timeType);
}

void ProducingIsland::DonePeriod(size_t index) {
    BeforePeriod(index);
    const auto& storage = storages[index];
    const auto* entry = GetBenefitSimple(storage.type);
    if (!entry) return;
    // The uncapped sum decides whether the storage is full. With 8 stored, 5 produced and a cap of
    // 10, the sum is 13, so 10 is saved and the panel shows it full.
    const int sum = storage.amount() + entry->Number;
    storage.save(std::min(sum, entry->Store));
    AfterPeriod(index);
    // The amount is read again here, so a change made by AfterPeriod is shown too.
    if (uiBenefitShow) uiBenefitShow->Init(storage.type, storage.amount(), sum >= entry->Store);
    // A full storage leaves its timer stopped until Harvest makes room.
    if (sum < entry->Store && storage.timer) storage.timer->ResetTime(0);
}

void ProducingIsland::DonePeriodsOut(size_t index, int count) {
    const auto& storage = storages[index];
    const auto* entry = GetBenefitSimple(storage.type);
    if (count <= 0 || !entry) return;
    int amount = storage.amount();
    // A storage that was already full gains nothing from the periods missed; only the panel is
    // refreshed.
    if (amount >= entry->Store) {
        if (uiBenefitShow) uiBenefitShow->Init(storage.type, amount, true);
        return;
    }
    int sum = amount;
    // Adds period by period and stops at the cap. With 2 stored, 3 a period, a cap of 10 and 5
    // periods, it goes 5, 8, then 11 cut to 10, and the last two periods add nothing.
    for (int i = 0; i < count; ++i) {
        sum = amount + entry->Number;
        amount = std::min(sum, entry->Store);
        if (sum >= entry->Store) break;
    }
    storage.save(amount);
    if (uiBenefitShow) uiBenefitShow->Init(storage.type, amount, sum >= entry->Store);
    if (sum < entry->Store && storage.timer) storage.timer->RunRemainingTime();
}

void ProducingIsland::Harvest(size_t index) {
    const auto& storage = storages[index];
    const auto* entry = GetBenefitSimple(storage.type);
    const int amount = storage.amount();
    if (!entry || amount <= 0) return;
    VariableSystem::AddBoost(storage.type, amount);
    storage.save(0);
    if (uiBenefitShow) uiBenefitShow->Init(storage.type, 0, false);
    // Uses the amount from before the storage was emptied. Only a full storage had a stopped
    // timer; restarting a running one would throw away the progress of its period.
    if (amount >= entry->Store && storage.timer) storage.timer->ResetTime(0);
}

void ProducingIsland::Upgrade() {
    Probe(&ProducingIsland::UpgradeStep);
}

void ProducingIsland::UpgradeStep() {
    // AfterUpgrade runs only when UpgradeConnected reports success.
    if (UpgradeConnected()) AfterUpgrade();
}

void ProducingIsland::_InforClick() {
    Probe(&ProducingIsland::InformationStep);
}

void ProducingIsland::InformationStep() {
    PlaySound(clipBtnClick);
    if (UIBenefitOverTime* popup = InformationPopup()) popup->Init(Normals, Vips);
}

void ProducingIsland::_GetBenefitOverTime() {
    Probe(&ProducingIsland::HarvestStep);
}

void ProducingIsland::HarvestStep() {
    IslandBase::_GetBenefitOverTime();
    BeforeHarvest();
    // One click harvests every storage; Harvest itself skips those that are empty or not listed at
    // this level.
    for (size_t i = 0; i < storages.size(); ++i) Harvest(i);
}

}  // namespace gb
