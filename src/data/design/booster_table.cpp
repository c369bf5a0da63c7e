// The booster table: a row, with a price above 0 and an icon, for every booster that can be bought.

#include <array>
#include <set>

#include "data/design/design_readers.h"

namespace gb {

namespace {
// A booster without a row would cost -1, which pays whoever buys it.
constexpr std::array kSold = {
    BoostType::BlueBallBoost,   BoostType::GreenBallBoost, BoostType::RedBallBoost, BoostType::YellowBallBoost,
    BoostType::TenBallsBoost,   BoostType::ThreeBallShow,  BoostType::ShowMoreWay,  BoostType::LockDevil,
    BoostType::LockDead,        BoostType::RainBow,        BoostType::Dragon,       BoostType::LocksubHolo,
    BoostType::ThreeBallsBoost, BoostType::FiveBallsBoost,
};
}  // namespace

void ReadBoosters(const TableField& root, DesignTables& tables) {
    const TableField list = root.at("boosters");
    std::set<BoostType> seen;
    tables.boosters.clear();
    for (const TableField& row : list.list()) {
        BoosterInformation& info = tables.boosters.emplace_back();
        info.Name = row.at("Name").text();
        info.Type = ReadBoostType(row.at("Type"));
        info.Price = row.at("Price").integer(1);
        info.Description = row.at("Description").text();
        info.Icon = row.at("Icon").text();
        if (info.Icon.empty()) row.at("Icon").fail("names no picture");
        if (!seen.insert(info.Type).second) row.at("Type").fail("has a row already");
    }
    for (BoostType type : kSold)
        if (!seen.contains(type)) list.fail("has no row for " + std::string(BoostTypeName(type)));
}

}  // namespace gb
