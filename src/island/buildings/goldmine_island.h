/*
 * Forwards the mine's gold timer callbacks to ProducingIsland with index 0, the place of the one
 * entry MakeStorages returns; index 1 would have no storage behind it.
 */
#pragma once
// The gold mine: coins only, from one storage.

#include "island/producing_island.h"

namespace gb {

class GoldmineIsland : public ProducingIsland {
public:
    Ref<CountDownOverTime> goldCountDown;

    GoldmineIsland();
    int SavedLevel() const override;
    void SaveLevel(int level) override;

    virtual void _DoneCountDownGold() { DonePeriod(0); }
    virtual void _DoneCountDownGoldOut(int count) { DonePeriodsOut(0, count); }

protected:
    std::vector<IslandStorage> MakeStorages() const override;
    UIBenefitOverTime* InformationPopup() const override;
};

}  // namespace gb
