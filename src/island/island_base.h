#pragma once
// The base of the island's five buildings: the saved level, the player level that opens the building, its locked
// or built look, the star-priced step up offered while affordable, and the free or VIP table in force. Every
// action that needs the network runs the connectivity probe first and shows the offline popup when it fails.

#include <functional>
#include <string>
#include <vector>

#include "data/design/times.h"
#include "island/island_data.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class Text;
class ConstructionUpgrade;

class IslandBase : public FormBase {
public:
    Ref<Object> objLock, objUnlock;
    Ref<Object> objLockLook, objUnlockLook;   // the building's own pictures, shown with objLock and objUnlock
    std::vector<Ref<Object>> lstLevelUnlock;  // entry i shows at level i; 0 is the empty plot
    Ref<ConstructionUpgrade> uiUpgrade;
    Ref<Text> txtLock, txtLevel;
    IslandType Type = IslandType::Lock;
    bool IsUnlocked = false;
    bool IsVip = false;
    int Level = 0;
    int LevelUnlock = 0;
    std::vector<BenefitOverTimeLevel> OverTimes, Normals, Vips;
    std::vector<BenefitPlayGameLevel> PlayGames, PlayGameNormals, PlayGameVips;

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void SetLevel();
    virtual void SetLevelUnlock();
    virtual void SetConstruction();
    virtual void SetObjectLevelUnlock();
    virtual void SetTextUnlockLevel();
    virtual bool CheckUpgrade();
    // Logs the upgrade; the buildings' own Upgrade runs the probe and the step.
    virtual void Upgrade();
    virtual void SetDataCurrent() {}
    virtual Times GetTimeType(TimeType unit);
    virtual void _Click() {}
    virtual void _DoubleClick() {}
    virtual void _InforClick() {}
    virtual void _UpgradeClick();
    // Logs the harvest; the producing buildings' own harvest runs the probe first.
    virtual void _GetBenefitOverTime();
    virtual int GetLevelUnlock() { return -1; }
    virtual int GetStarUpgrade(int level);
    virtual int GetLevelMaxUpgrade();
    virtual void ResetInformation() {}

    // The level's saved key; each building names its own.
    virtual int SavedLevel() const = 0;
    virtual void SaveLevel(int level) = 0;

protected:
    // Stars of the step up from each level, as the building's table gives them.
    virtual const std::vector<StarUpgrade>* StarTable() const = 0;
    // The upgrade marker shown with the next step's cost while affordable, hidden otherwise.
    void ShowUpgradeOffer();
    // Runs the probe on this building, then connected() or the offline popup.
    template <class Self>
    void Probe(void (Self::*connected)());
    // The upgrade step after a connected probe: the cost, the stars, the saved level and the refresh.
    bool UpgradeConnected();
    // Runs right after the upgrade is logged, before the star check.
    virtual void AfterUpgradeLogged() {}
    static void ShowDisconnect();
};

template <class Self>
void IslandBase::Probe(void (Self::*connected)()) {
    Ref<Self> self(static_cast<Self&>(*this));
    start_routine(CheckInternet([self, connected](bool ok) {
        if (!self) return;
        if (!ok) return ShowDisconnect();
        (self.get()->*connected)();
    }));
}

// The probe, by the content manager's rule; a routine for the caller's component.
Routine CheckInternet(std::function<void(bool)> action);

}  // namespace gb
