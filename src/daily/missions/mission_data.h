#pragma once
// The goals read from the two mission files: one achievement level, one variant of a daily mission.

#include <string>
#include <vector>

namespace gb {

struct Achievement {
    int GroupId = 0;  // group - 1
    int LevelId = 0;  // level - 1
    std::string Detail, Title;
    int Reward = 0;  // coins
    int Target = 0;  // cumulative progress that completes the level
};

struct DailyMission {
    int GroupId = 0;  // group - 1
    int Id = 0;       // variant - 1
    std::string Title;
    int Target = 0;
    int Reward = 0;  // coins
};

// The resources, by path.
inline constexpr const char* kAchievementResource = "Tables/Achievement";
inline constexpr const char* kDailyMissionResource = "Tables/DailyMission";
inline constexpr int kAchievementGroupCount = 13;
inline constexpr int kDailyMissionGroupCount = 7;

// Reads the files. A group or level the file lacks, a number that does not read, a target below 1 or a reward
// below 0 is one log line naming the file and the element; the groups read up to a fault stay. Titles are looked
// up in the current language.
std::vector<std::vector<Achievement>> read_achievements();
std::vector<std::vector<DailyMission>> read_daily_missions();

// The index into a group's array that a saved record points at: a level below 1 counts as 1, a variant outside
// the array as the first. Empty groups give -1.
int achievement_index(int savedLevel, int levels);
int variant_index(int savedVariant, int variants);

}  // namespace gb
