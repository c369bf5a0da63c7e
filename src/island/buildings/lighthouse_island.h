#pragma once
// The lighthouse: telescopes and coins. It also carries the first visit's hints (the upgrade and harvest hands)
// and tells the island tutorial when it has been built and when its first coins are harvested.

#include "island/producing_island.h"

namespace gb {

class LighthouseIsland : public ProducingIsland {
public:
    static constexpr float kTutorialGoldSeconds = 5;

    Ref<CountDownOverTime> telescopeCountDown, goldCountDown;
    Ref<Object> objTutorialHandUpgrade, objTutorialHandGetBenefit;
    bool isTutUpgrade = false, isTutTimeOver = false, isTutGetBenefit = false;

    int SavedLevel() const override;
    void SaveLevel(int level) override;
    void _InforClick() override;

    void TelescopeCountDownInit() { StartTimer(0); }
    void GoldCountDownInit() { StartTimer(1); }
    void _DoneCountDownTelescope() { DonePeriod(0); }
    void _DoneCountDownGold() { DonePeriod(1); }
    void _DoneCountDownTelescopeOut(int count) { DonePeriodsOut(0, count); }
    void _DoneCountDownGoldOut(int count) { DonePeriodsOut(1, count); }
    void GetTelescopeBenefit() { Harvest(0); }
    void GetGoldBenefit() { Harvest(1); }

    void SetTutorialUpgrade();
    void SetOffTutorialUpgrade();
    void SetTutorialGetBenefit();
    void SetOffTutorialGetBenefit();

    void StartTimer(size_t index) override;
    void Harvest(size_t index) override;

    LighthouseIsland();

protected:
    std::vector<IslandStorage> MakeStorages() const override;
    UIBenefitOverTime* InformationPopup() const override;
    void BeforeOffer() override { SetTutorialUpgrade(); }
    void AfterInit() override { SetTutorialGetBenefit(); }
    void AfterUpgradeLogged() override { SetOffTutorialUpgrade(); }
    void AfterUpgrade() override;
    void BeforeHarvest() override { SetOffTutorialGetBenefit(); }
    void BeforePeriod(size_t) override { SetTutorialGetBenefit(); }
    void AfterPeriod(size_t index) override;
};

}  // namespace gb
