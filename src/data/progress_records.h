#pragma once
// The records of the progress tables. Every field is the game's to read and change in place.

#include <cstdint>
#include <string>

namespace gb {

struct LevelDataSave {
    int Level = 0;
    int64_t Score = 0;  // best score; read back from its text as a 32-bit number
    int Star = 0;       // best stars, 0 to 3
    int Open = 0;       // 1 when the level can be played
};

struct InforUserData {
    std::string Fb_Id;
    std::string Name;
    int Level = 1;
    int HighScore = 0;
    int TotalStar = 0;
    int Coins = 500;
    int Vipcurrent = 0;
};

struct AchievementCache {
    int Group = 1;   // 1 to 13
    int Level = 0;   // step reached in the group
    int Value = 1;   // progress
    int Notify = 0;  // 1 once the step's completion was announced
};

struct MissionDailyCache {
    int Group = 1;  // 1 to 7
    int Level = 0;  // the day's variant of the group's mission
    int Value = 1;
    int Notify = 0;
    int Claimed = 0;
};

struct RacerTournamentData {
    int IdTour = 0;
    std::string TimeInTour;  // the time the player needed, as the race screen wrote it
    int Rank = 0;
    int Passed = 0;  // 1 when finished
};

struct UsingItemCache {
    int timesUsingRainbow = 0;
    int timesUsingShowMoreWay = 0;
    int timesUsingThreeBall = 0;
    int timesUsingGodSea = 0;
};

}  // namespace gb
