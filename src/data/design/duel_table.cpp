// Duels: one row per level that has a duel. The rows' positions are saved as done flags, so the file only grows.

#include <set>

#include "data/design/design_readers.h"

namespace gb {

void ReadDuels(const TableField& root, DesignTables& tables) {
    tables.lstPVP.clear();
    std::set<int> levels;
    for (const TableField& row : root.list("lstPVP")) {
        PVP& duel = tables.lstPVP.emplace_back();
        duel.Level = row.at("Level").integer(1);
        if (!levels.insert(duel.Level).second) row.at("Level").fail("has a duel already");
        duel.Coin = row.at("Coin").integer(0);
        duel.RivalBall = row.at("RivalBall").integer(0);
        for (const TableField& item : row.list("Rewards")) {
            PVPReward& reward = duel.Rewards.emplace_back();
            ReadTypeAndNumber(item, reward.Type, reward.Number);
        }
    }
}

}  // namespace gb
