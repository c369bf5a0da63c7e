#pragma once
// The player's progress in six tables that the game reads and changes in place: levels, a player summary,
// achievements, daily missions, races and special boosters used. Each is saved as one text, records of fields
// joined by "-", each record ended by "," ("1-0-0-1,2-0-0-0,"); the level and race texts also go to the game server
// as they stand. Load after VariableSystem::Start, which sets the table sizes.

#include <string>
#include <string_view>
#include <vector>

#include "data/progress_records.h"

namespace gb {

class DataCache {
public:
    static constexpr std::string_view FB_ID = "FB_ID";
    static constexpr std::string_view FB_USER = "FB_USER";
    static constexpr std::string_view Level_data_key = "Level_data_key";
    static constexpr std::string_view InforUser_data_key = "InforUser_data_key";
    static constexpr std::string_view Achievement_data_key = "Achievement_data_key";
    static constexpr std::string_view Missiondaily_data_key = "Missiondayly_data_key";
    static constexpr std::string_view RaceTournament_data_key = "RaceTournament_data_key";
    static constexpr std::string_view UsingItem_data_key = "UsingItem_data_key";
    static constexpr std::string_view key_update_level_data_from_server = "key_update_level_data_from_server";
    static constexpr std::string_view key_update_achievement_data_from_server =
        "key_update_achievement_data_from_server";

    static inline std::vector<LevelDataSave> dataLevelCache;  // entry i is level i + 1
    static inline std::vector<InforUserData> dataInforUserCache;
    static inline std::vector<AchievementCache> dataAchievementCache;  // entry i is group i + 1
    static inline std::vector<MissionDailyCache> dataMissionDailyCache;
    static inline std::vector<RacerTournamentData> dataRacerCache;  // entry i is race i + 1
    static inline UsingItemCache dataUsingItemCache;
    static inline bool isUpdateLimitData = false;  // the last load extended the level table

    // Levels. A saved table shorter than the game is extended, the first new level open.
    static void GetLevelData();
    static std::string GetLevelLimitedData();
    static void SaveLevelData(bool submitToSever);
    static void SetAllLevelUnlock();
    // Keeps the better score and stars, and sets Open. Nothing for a level the table lacks.
    static void UpdateLevelScore(int64_t score, int star, int level, int open);
    static void UpdateDataLevelCache(int64_t score, int star, int level, int open);

    // The player summary; with empty data it is built from the live player state.
    static void GetInforUser();
    static void SaveInforUser(std::string_view data);
    static void SetDataLeveNew(int level);

    // Achievements and the day's missions, by group from 1.
    static void GetAchievementCacheData();
    static void AddAchievmentCache(int groupLevel, int addValue, int addLevel);
    // A level of -1 keeps the step.
    static void ReplaceAchievementCache(int groupLevel, int value, int level);
    // Saves the missions too.
    static void SaveAchievementCache(bool sendServer);
    static void GetMissionDailyCache();
    static void AddMissionDailyCache(int groupId, int addValue, int claimed);
    static void ReplaceMissionDailyCache(int gr, int value);

    // Races, by position from 0.
    static void GetDataRacerTournament();
    static std::string GetRaceLimitData();
    static void UpdateRacerDataIndex(int _idRacer, std::string_view _time, int _rank, int _passed);
    static void SaveDataRacerTournament(bool submitToSever);

    static void GetDataUsingItem();
    static void SaveDataUsingItem(bool _submitToServer);

    // Forgets the social id and the level, summary and achievement tables.
    static void DeleteUserData();
    // Takes the balance and the achievements that the game server kept.
    static void RestoreUserData(int coin, std::string_view achievement);

private:
    static inline int m_levelsBeforeExtension = 0;
};

}  // namespace gb
