#pragma once
// The island's design tables, one a building: the player level that opens it, the stars of each step up, and what
// each level gives a free and a VIP player. Read from content/Design/island_buildings.json and checked as read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/boost_type.h"
#include "platform/render/color.h"
#include "ui/time/time_type.h"

namespace gb {

enum class IslandType { Lock = 0, Open = 1, Created = 2 };

struct StarUpgrade {
    std::string Level;  // a label for the table's readers
    int Star = 0;       // stars spent to reach the level
};

// One product of one level: the storage's cap, what each period adds and the period's length.
struct BenefitOverTimeSimple {
    BoostType Type = BoostType::Gold;
    int Store = 0;
    int Number = 0;
    float Time = 0;  // in units of TimeType
    TimeType timeType = TimeType::Hours;
};

struct BenefitOverTimeLevel {
    std::string Level;
    std::vector<BenefitOverTimeSimple> lstGift;  // one entry a product
};

struct BenefitOverTimeScriptableObject {
    int LevelUnlock = 0;
    std::vector<StarUpgrade> Stars;  // entry i is the step to level i + 1; their count is the top level
    std::vector<BenefitOverTimeLevel> Normals, Vips;

    // The colour the table's editors mark these tables with.
    static constexpr Color GetButtonColor() { return {0, 1, 1, 1}; }
};
struct LighthouseScriptable : BenefitOverTimeScriptableObject {};
struct CastleScriptable : BenefitOverTimeScriptableObject {};
struct ForestScriptable : BenefitOverTimeScriptableObject {};
struct GoldmineScriptable : BenefitOverTimeScriptableObject {};

// One mini-game mode of one playground level.
struct BenefitPlayGameSimple {
    BoostType GameMode = BoostType::RainBow;
    int Turn = 0;        // games a day
    int NumberGift = 0;  // boosters a won game pays
};

struct BenefitPlayGameLevel {
    std::string Level;
    std::vector<BenefitPlayGameSimple> lstGift;
};

struct BenefitPlayGame {
    int LevelUnlock = 0;
    std::vector<StarUpgrade> Stars;
    std::vector<BenefitPlayGameLevel> Normals, Vips;
};
struct PlayGroundScriptable : BenefitPlayGame {};

// One line of an information popup's column: a product, its cap and its production as texts.
struct BenefitOverTimePopup {
    BoostType Type = BoostType::Gold;
    std::string Storage;
    std::string BenefitOverTime;
};

struct UserBenefitOverTime {
    std::vector<BenefitOverTimePopup> lstBenefit;
    explicit UserBenefitOverTime(std::vector<BenefitOverTimePopup> list = {}) : lstBenefit(std::move(list)) {}
};

struct IslandTables {
    LighthouseScriptable Lighthouse;
    CastleScriptable Castle;
    ForestScriptable Forest;
    GoldmineScriptable Goldmine;
    PlayGroundScriptable PlayGround;
};

inline constexpr std::string_view kIslandTablesResource = "Design/island_buildings";

// The whole file, or nothing with the faulty field named in error ("Castle.Normals[2]: lacks UnLimitTimePlay").
std::optional<IslandTables> ParseIslandTables(std::string_view text, std::string& error);
// The shipped tables, read once; empty tables (every building locked for good) after a log line when they fail.
const IslandTables& LoadIslandTables();

std::string_view TimeTypeName(TimeType unit);

}  // namespace gb
