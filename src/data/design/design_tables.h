#pragma once
// The game's tuning tables, read from content/Design/ and never changed at run time. A file that fails its checks
// gives one log line naming the file and the field, and its tables stay empty, so their lookups give their empty
// values; the rest of the game goes on.

#include <string_view>
#include <vector>

#include "data/design/booster_information.h"
#include "data/design/daily_challenge.h"
#include "data/design/gift_box.h"
#include "data/design/pvp.h"
#include "data/design/race_tournament.h"
#include "data/design/share_link_gift.h"

namespace gb {

struct DesignTables {
    std::vector<BoosterInformation> boosters;
    std::vector<RaceTournament> lstRaceTournament;  // numbered from 1 in list order
    std::vector<RaceTournamentReward> lstRaceTournamentReward;
    std::vector<RankRaceTournamentBase> lstRankRaceTournamentBase;  // one per race number
    std::vector<PVP> lstPVP;                                        // a row's position is saved: append only
    std::vector<GiftBoxWatchVideo> lstRewardGiftBoxVideo;           // seven level bands in order
    std::vector<int> lstLevelDailyChallenge;                        // story level of challenge level 1, 2, ...
    std::vector<DailyChallenge> lstDailyChallenge;
    std::vector<ShareLinkGift> lstShareGift;  // box N at position N - 1
    int YourIslandLevelUnlock = 0;
};

// The files, as resources.
namespace design_files {
inline constexpr std::string_view kBoosters = "Design/boosters";
inline constexpr std::string_view kRaces = "Design/race_tournaments";
inline constexpr std::string_view kDuels = "Design/duels";
inline constexpr std::string_view kGifts = "Design/watch_video_gifts";
inline constexpr std::string_view kDailyChallenges = "Design/daily_challenges";
inline constexpr std::string_view kRecruitGifts = "Design/recruit_gifts";
inline constexpr std::string_view kIsland = "Design/island";
}  // namespace design_files

// Reads every file into tables; false when any failed.
bool LoadDesignTables(DesignTables& tables);
// One file's text, as LoadDesignTables reads it; false after the log line.
bool ReadDesignTable(std::string_view file, std::string_view json, DesignTables& tables);

}  // namespace gb
