#pragma once
// The playground: the fifth building, which produces nothing over time. Once built it opens the four mini-game
// modes, keeps how many games of each the player may start a day by its level and the VIP tier, and resets the
// games started on a new day.

#include <optional>

#include "island/island_base.h"

namespace gb {

class PlayGroundIsland : public IslandBase {
public:
    const BenefitPlayGame* Data = nullptr;
    Ref<Object> objEffectMiniGame, objHandTutMiniGame;
    std::vector<BenefitPlayGameSimple> lstBenefit;
    int godseaTurnLimited = 0, rainbowTurnLimited = 0, superSwapTurnLimited = 0, telescopeTurnLimited = 0;
    bool isPlayMiniGameClicked = false;

    PlayGroundIsland();
    int SavedLevel() const override;
    void SaveLevel(int level) override;

    void Init() override;
    void SetConstruction() override;
    void Upgrade() override;
    void SetDataCurrent() override;
    int GetLevelUnlock() override { return Data ? Data->LevelUnlock : -1; }
    std::vector<BenefitPlayGameLevel> GetPlayGameNormals() const { return Data ? Data->Normals : PlayGameNormals; }
    std::vector<BenefitPlayGameLevel> GetPlayGameVips() const { return Data ? Data->Vips : PlayGameVips; }
    // The gift list of a playground level in the table in force, or in the VIP table.
    std::optional<BenefitPlayGameLevel> GetBenefitPlayGame(int level) const;
    std::optional<BenefitPlayGameLevel> GetBenefitPlayGameVIP(int level) const;

    void ResetInformation() override;
    virtual void _ResetDataNewDay();
    // Boosters a won game of the mode pays at the current level; -1 when the mode is not listed.
    virtual int GetBenefitNumber(BoostType type) const;
    virtual void SetPlayMiniGameClick(bool active) { isPlayMiniGameClicked = active; }
    virtual void _PlayMiniGameClick();

    void SetData();
    // Each copies its mode's games a day from the current level's list; a mode it leaves out keeps its limit.
    void SetGodseaData();
    void SetRainbowData();
    void SetSuperSwapData();
    void SetTelescopeData();
    void ReadLimits();

protected:
    const std::vector<StarUpgrade>* StarTable() const override { return Data ? &Data->Stars : nullptr; }

private:
    void ReadLimit(BoostType mode, int& limit) const;
    void UpgradeStep();
    void PlayStep();
    static std::optional<BenefitPlayGameLevel> Entry(const std::vector<BenefitPlayGameLevel>& list, int level);
};

}  // namespace gb
