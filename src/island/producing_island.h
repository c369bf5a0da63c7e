#pragma once
// What the four producing buildings share: one or two capped storages, each filled period by period by a saved
// repeating timer (catching up on the periods that ended while the island was closed) and emptied into the
// player's stocks by the harvest. Storages are listed in the table's order, the other product first and the
// coins last. A storage whose product the current level does not list is neither started, shown nor harvested.

#include <optional>
#include <string_view>
#include <vector>

#include "island/island_base.h"

namespace gb {

class CountDownOverTime;
class UIBenefitShow;
class UIBenefitOverTime;

struct IslandStorage {
    BoostType type = BoostType::Gold;
    int (*amount)() = nullptr;  // the saved amount waiting for a harvest
    void (*save)(int) = nullptr;
    std::string_view timerKey;  // the end of the running period
    Ref<CountDownOverTime> timer;
};

class ProducingIsland : public IslandBase {
public:
    const BenefitOverTimeScriptableObject* Data = nullptr;
    Ref<UIBenefitShow> uiBenefitShow;
    Ref<Object> btnHarvest;  // shown only on a built plot: an empty one has nothing to harvest
    std::vector<BenefitOverTimeSimple> lstBenefit;
    std::vector<IslandStorage> storages;

    void Init() override;
    virtual void ResetInformationProducing();
    void ResetInformation() override { ResetInformationProducing(); }
    void Upgrade() override;
    void SetDataCurrent() override;
    void _InforClick() override;
    void _GetBenefitOverTime() override;
    int GetLevelUnlock() override { return Data ? Data->LevelUnlock : -1; }
    virtual std::vector<BenefitOverTimeLevel> GetNormals() { return Data ? Data->Normals : decltype(Normals){}; }
    virtual std::vector<BenefitOverTimeLevel> GetVips() { return Data ? Data->Vips : decltype(Vips){}; }
    std::optional<BenefitOverTimeLevel> GetNormalGiftBenefitOverTime(int level);
    std::optional<BenefitOverTimeLevel> GetVipGiftBenefitOverTime(int level);

    // The first entry of the current level for the product; none when the level has none.
    const BenefitOverTimeSimple* GetBenefitSimple(BoostType type) const;
    void SetBenefitShow();
    // Starts every storage's timer, in table order, once the building is built and its level lists products.
    void CountDownInit();
    // One storage, by its position in storages.
    virtual void StartTimer(size_t index);
    virtual void DonePeriod(size_t index);
    void DonePeriodsOut(size_t index, int count);
    virtual void Harvest(size_t index);

    // Lists the storages with their timers and binds each timer to its handlers; the view calls it once the
    // timers are set.
    void Setup();

protected:
    const std::vector<StarUpgrade>* StarTable() const override { return Data ? &Data->Stars : nullptr; }
    // The building's own information popup.
    virtual UIBenefitOverTime* InformationPopup() const = 0;
    virtual std::vector<IslandStorage> MakeStorages() const = 0;
    virtual void BeforeOffer() {}
    virtual void AfterInit() {}
    virtual void AfterUpgrade() {}
    virtual void BeforeHarvest() {}
    virtual void BeforePeriod(size_t) {}
    virtual void AfterPeriod(size_t) {}
    int Index(BoostType type) const;

private:
    void UpgradeStep();
    void ShowHarvestButton();
    void InformationStep();
    void HarvestStep();
};

}  // namespace gb
