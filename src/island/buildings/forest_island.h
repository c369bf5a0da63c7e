/*
 * Maps the forest's named timer and button entry points to ProducingIsland's storage indexes, with
 * super swap at 0 and gold at 1. The numbers repeat the order of the MakeStorages list by hand, so
 * a storage inserted or moved there needs the same change here.
 */
#pragma once
// The forest: super-swap boosters and coins.

#include "island/producing_island.h"

namespace gb {

class ForestIsland : public ProducingIsland {
public:
    Ref<CountDownOverTime> superSwapCountDown, goldCountDown;

    ForestIsland();
    int SavedLevel() const override;
    void SaveLevel(int level) override;

    void SuperSwapCountDownInit() { StartTimer(0); }
    void GoldCountDownInit() { StartTimer(1); }
    virtual void _DoneCountDownSuperSwap() { DonePeriod(0); }
    virtual void _DoneCountDownGold() { DonePeriod(1); }
    virtual void _DoneCountDownSuperSwapOut(int count) { DonePeriodsOut(0, count); }
    virtual void _DoneCountDownGoldOut(int count) { DonePeriodsOut(1, count); }
    void GetSuperSwapBenefit() { Harvest(0); }
    void GetGoldBenefit() { Harvest(1); }

protected:
    std::vector<IslandStorage> MakeStorages() const override;
    UIBenefitOverTime* InformationPopup() const override;
};

}  // namespace gb
