// Race tournaments: the races in the order they are offered, a reward row for each, and the rivals' pace.

#include <set>

#include "data/design/design_names.h"
#include "data/design/design_readers.h"

namespace gb {

namespace {
// The place rule reads the phase ends 0 to 5 and the best places 0 to 6.
constexpr size_t kPhases = 7;

// RaceTournamentTypeNames has "None" at 0 and race N at N, so the position found is the enum
// value.
RaceTournamentType ReadRaceType(const TableField& field) {
    return static_cast<RaceTournamentType>(field.choice(RaceTournamentTypeNames()));
}

// Reads the races in the order of the file and checks each against the rows before it. A race may
// appear once, and the begin levels must rise strictly.
void ReadRaceList(const TableField& root, DesignTables& tables) {
    const TableField list = root.at("lstRaceTournament");
    const auto rows = list.list();
    if (rows.size() > static_cast<size_t>(kRaceTournamentTypes))
        list.fail("has more than " + std::to_string(kRaceTournamentTypes) + " races");
    std::set<RaceTournamentType> seen;
    for (const TableField& row : rows) {
        // The reference is good for this pass only, as the next emplace_back may move the rows.
        RaceTournament& race = tables.lstRaceTournament.emplace_back();
        race.type = ReadRaceType(row.at("type"));
        // "None" is in the list of names and so passes choice; it has to be refused separately.
        if (race.type == RaceTournamentType::None) row.at("type").fail("must name a race");
        if (!seen.insert(race.type).second) row.at("type").fail("has a row already");
        race.time = row.at("time").integer(1);
        race.coin = row.at("coin").integer(0);
        race.beginLevel = row.at("beginLevel").integer(1);
        // The target lies at least one level above the start: a race from 20 needs 21 or more.
        race.targetLevel = row.at("targetLevel").integer(race.beginLevel + 1);
        // The current row is already in the list, so size() - 2 is the one before it, and the
        // first row has none to compare with. After a race from level 20, 20 is refused and 21
        // passes.
        if (tables.lstRaceTournament.size() > 1 &&
            race.beginLevel <= tables.lstRaceTournament[tables.lstRaceTournament.size() - 2].beginLevel)
            row.at("beginLevel").fail("must rise from race to race");
    }
}

// Reads the rewards of one place; key names the place's list in the row. An empty list is a fault,
// so each place gives at least one reward.
std::vector<RaceTournamentRewardSimple> ReadRewardList(const TableField& row, std::string_view key) {
    std::vector<RaceTournamentRewardSimple> rewards;
    for (const TableField& item : row.list(key)) {
        auto& reward = rewards.emplace_back();
        ReadTypeAndNumber(item, reward.Type, reward.Number);
    }
    if (rewards.empty()) row.at(key).fail("is empty");
    return rewards;
}

void ReadRewards(const TableField& root, DesignTables& tables) {
    const TableField list = root.at("lstRaceTournamentReward");
    for (const TableField& row : list.list()) {
        RaceTournamentReward& reward = tables.lstRaceTournamentReward.emplace_back();
        reward.raceType = ReadRaceType(row.at("raceType"));
        reward.lstRank1Reward = ReadRewardList(row, "lstRank1Reward");
        reward.lstRank2Reward = ReadRewardList(row, "lstRank2Reward");
        reward.lstRank3Reward = ReadRewardList(row, "lstRank3Reward");
        reward.lstRankNormal = ReadRewardList(row, "lstRankNormal");
    }
    // Checks from the races' side, so that a race without a reward row is found while loading. It
    // needs lstRaceTournament to be filled already.
    for (const RaceTournament& race : tables.lstRaceTournament) {
        bool found = false;
        for (const auto& reward : tables.lstRaceTournamentReward) found = found || reward.raceType == race.type;
        if (!found)
            list.fail("has no row for " + std::string(RaceTournamentTypeNames()[static_cast<size_t>(race.type)]));
    }
}

void ReadPace(const TableField& root, DesignTables& tables) {
    for (const TableField& row : root.list("lstRankRaceTournamentBase")) {
        RankRaceTournamentBase& pace = tables.lstRankRaceTournamentBase.emplace_back();
        pace.X = row.at("X").integer(1);
        // Each threshold is the least value for the next, which keeps X <= Y <= MAX; equal values
        // are allowed.
        pace.Y = row.at("Y").integer(pace.X);
        pace.MAX = row.at("MAX").integer(pace.Y);
        const auto phases = row.list("lstRankBase");
        // An empty list is accepted as a row without phases; any other must have all 7, as the
        // places are read by fixed index.
        if (!phases.empty() && phases.size() != kPhases) row.at("lstRankBase").fail("must hold 7 phases or none");
        for (const TableField& item : phases) {
            RankSimpleBase& phase = pace.lstRankBase.emplace_back();
            phase.RankMax = item.at("RankMax").integer(1);
            phase.TimeFactor = item.at("TimeFactor").number();
            if (phase.TimeFactor <= 0 || phase.TimeFactor > 1) item.at("TimeFactor").fail("must lie above 0, up to 1");
            // end()[-2] is the phase before this one. Ends must rise strictly, so no phase has
            // zero length: after 0.25, another 0.25 is refused.
            if (pace.lstRankBase.size() > 1 && phase.TimeFactor <= pace.lstRankBase.end()[-2].TimeFactor)
                item.at("TimeFactor").fail("must rise from phase to phase");
        }
    }
}
}  // namespace

// The tables may hold rows of an earlier read, so all three lists are emptied before the helpers
// append to them. Races come before rewards, because ReadRewards looks up every race; the pace
// depends on neither.
void ReadRaces(const TableField& root, DesignTables& tables) {
    tables.lstRaceTournament.clear();
    tables.lstRaceTournamentReward.clear();
    tables.lstRankRaceTournamentBase.clear();
    ReadRaceList(root, tables);
    ReadRewards(root, tables);
    ReadPace(root, tables);
}

}  // namespace gb
