/*
 * Translates the castle's named timer and button entry points into storage indexes for
 * ProducingIsland: 0 is unlimited time and 1 is gold. These numbers must follow the order of the
 * list MakeStorages returns; changing one side alone would start, fill or empty the wrong storage.
 */
#pragma once
// The castle: unlimited-lives minutes and coins.

#include "island/producing_island.h"

namespace gb {

class CastleIsland : public ProducingIsland {
public:
    Ref<CountDownOverTime> unlimitedTimeCountDown, goldCountDown;

    CastleIsland();
    int SavedLevel() const override;
    void SaveLevel(int level) override;

    void UnlimitedTimeCountDownInit() { StartTimer(0); }
    void GoldCountDownInit() { StartTimer(1); }
    virtual void _DoneCountDownUnlimitedTime() { DonePeriod(0); }
    virtual void _DoneCountDownGold() { DonePeriod(1); }
    virtual void _DoneCountDownUnlimitedTimeOut(int count) { DonePeriodsOut(0, count); }
    virtual void _DoneCountDownGoldOut(int count) { DonePeriodsOut(1, count); }
    void GetUnlimitedTimeBenefit() { Harvest(0); }
    void GetGoldBenefit() { Harvest(1); }

protected:
    std::vector<IslandStorage> MakeStorages() const override;
    UIBenefitOverTime* InformationPopup() const override;
};

}  // namespace gb
