#pragma once
// The player's state, kept for the run and saved in the preferences.
// TODO: the whole store; so far only the switches that the screen kit reads and the members that the content
// manager's tables and rules use.

#include <chrono>
#include <string>
#include <vector>

#include "data/design/daily_challenge_reward_type.h"
#include "platform/system/date_time.h"

namespace gb {

class VariableSystem {
public:
    // Effects play only while isSound is on; music follows isMusic. Both are on until the state is loaded.
    static inline bool isSound = true;
    static inline bool isMusic = true;

    // TODO: player-state fills these in.
    static inline int levelLimited = 0;
    static inline int levelCurrent = 0;
    static inline int maxOfHeart = 5;
    static int LevelMax();
    static void LevelMax(int value);
    static int Heart();
    static void Heart(int value);
    static int Coins();
    static void Coins(int value);
    static void AddCoin(int value);
    static LocalTime GetNow();
    static std::chrono::weekday GetDayOfWeek();

    // TODO: player-state fills these in (feature state).
    static bool IsLastWeekPush();
    static void IsLastWeekPush(bool value);
    static int LoginSecondTimes();
    static void LoginSecondTimes(int value);
    static int HeroSkin();
    static void HeroSkin(int value);
    static bool HeroNoelSkin();
    static void HeroNoelSkin(bool value);
    static bool IsPVP();
    static void IsPVP(bool value);
    static std::vector<bool> ListPVPDone();
    static void ListPVPDone(const std::vector<bool>& value);
    static bool IsSubcriptionRemoveAds();
    static void IsSubcriptionRemoveAds(bool value);
    static int DailyChallenge();
    static void DailyChallenge(int value);
    static int DailyChallengeLevel();
    static void DailyChallengeLevel(int value);
    static bool DailyChallengeReplay();
    static void DailyChallengeReplay(bool value);
    static DailyChallengeRewardType DailyChallengeRandom();
    static void DailyChallengeRandom(DailyChallengeRewardType value);
};

}  // namespace gb
