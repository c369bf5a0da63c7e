#pragma once
// The player's state while the game runs, in one static class that every subsystem reads and writes directly.
// A writer of a saved value stores it in the preferences at once (a set touches memory; the platform writes the
// disk at the frame's end); coins, the social id and booster stocks also ask for a flush. The feature accessors
// further down keep nothing in memory and go to the preferences on every call.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "data/boost_type.h"
#include "data/pack.h"
#include "data/rank.h"
#include "platform/base/ordered_map.h"
#include "platform/core/routine.h"
#include "platform/system/date_time.h"

namespace gb {

struct SceneLoad;

class VariableSystem {
public:
    // ---- Run state (fields with no saved copy, or loaded by Start) ----

    static inline bool devMode = false;  // developer mode: off after every start, set by the developer panel
    static inline std::string language;  // language name; "English" on first launch; saved by SaveData
    static inline std::string linkGame;  // the store page, shared by the share buttons and the update form
    static inline bool isLogSessionStart = false;
    static inline int indexNewGame = 0;  // rotation of the cross-promotion list
    static inline int maxOfHeart = 5;
    static inline int levelLimited = 0;          // levels in the game, set by Start
    static inline int racerTournamentLimit = 0;  // rows of the race table, set by Start
    static inline int levelCurrent = 0;          // the level being chosen or played
    static inline bool isWinningMatch = false;
    static inline bool isLimitedTime = false;  // unlimited lives are running; the map keeps it
    // Seconds to the next life, and when the lives were last counted (a date text). Only the map saves them.
    static inline float RestLifeTimer = 0;
    static inline std::string DateOfExit;

    // Effects play only while isSound is on; music follows isMusic. All three are on until loaded.
    static inline bool isSound = true;
    static inline bool isMusic = true;
    static inline bool isEnableNotify = true;
    static inline bool KeepPop = false;
    static inline int TargetCounter = 0;
    static inline bool isHaveBottomItem = false;  // the next level has bar boosters
    static inline std::shared_ptr<SceneLoad> async;
    static inline int NumberOfTimesPlayLevel = 0;

    // Booster stocks, a cache of the keys named by BoostType, refreshed by ReloadBoosts.
    static inline int ThreeBallsBoost = 0, FiveBallsBoost = 0, TenBallsBoost = 0, ShowMoreWay = 0, ShowThreeBall = 0,
                      LockDevil = 0, LockDead = 0, rainbow = 0, dragon = 0, LocksubHolo = 0;

    // Start boosters chosen for the next level, and whether each was granted free.
    static inline bool IsUseThreeBalls = false, IsUseShowMoreWay = false, IsUseThreeBallsBoost = false,
                       IsUseLockDevil = false, IsUseLockDead = false, IsUseLockHolo = false;
    static inline bool IsUseThreeBallsFree = false, IsUseShowMoreWayFree = false, IsUseThreeBallsBoostFree = false,
                       IsUseLockDevilFree = false, IsUseLockDeadFree = false, IsUseLockHoloFree = false;

    // Loads the saved state and, on the first launch, grants 50 coins and full lives.
    static void Start();
    // Every value above and every mirror of a saved value as a new process holds them, before Start loads them: a
    // second launch in one process is then a true new run.
    static void ClearRunState();

    // ---- Coins ----
    static int Coins();
    static void Coins(int value);
    static void AddCoin(int value);

    // The caller has checked the balance. Feeds the spending milestones, the free-user rule and the achievement.
    static void SpendCoins(int value);

    // ---- Lives ----
    static int Heart();
    static void Heart(int value);  // saved, not flushed
    static void AddHeart(int value);

    // Nothing with no lives or while unlimited lives run.
    static void SpendHeart(int value);
    static int GetHeart();
    static void RestoreHeart();

    // Extends unlimited lives, and adds a life per 15 minutes.
    static void AddUnlimitedTime(int minutes);

    // ---- Stars, levels and other mirrored values ----
    static int TotalStar();
    static void TotalStar(int value);
    static void AddStar(int _value);
    static void SpendStar(int _value);
    static int LevelMax();
    static void LevelMax(int value);
    static int HighScore();
    static void HighScore(int value);
    static int IdStory();
    static void IdStory(int value);
    static const std::string& UserId();
    static void UserId(std::string_view value);
    static int Vip();
    static void Vip(int value);
    static int CountMatchShowAds();
    static void CountMatchShowAds(int value);
    static int TargetCounter2() { return TargetCounter; }
    static void TargetCounter2(int value) { TargetCounter = value; }

    // ---- Boosters and rewards ----
    // Coins for Gold, minutes for UnLimitTimePlay, otherwise a booster count added to the stock.
    static void AddBoost(BoostType boostType, int count);
    static void ReloadBoosts();

    // The stock of a counted bar booster; -1 for other kinds.
    static int GetBoosterNumber(BoostType _type);

    // The start boosters a level's booster ids offer, in their order, each with whether it is locked (a negative
    // id). Below level 13 only None.
    static OrderedMap<BoostType, bool> GetBoostType(std::span<const int> _indexs);
    static void SetActiveBoosterFree(BoostType _type, bool _value);
    static void ResetUseBoosterFree();

    // ---- The game clock ----
    // The tamper-resistant clock while UseCheatTime is on (the default), else the device's.
    static LocalTime GetNow();
    static int DayOfYear();
    static int GetDay();
    static std::chrono::weekday GetDayOfWeek();
    static bool UseCheatTime();
    static void UseCheatTime(bool value);

    // ---- Odds and ends ----
    static void SaveData();
    static void LogEventString(std::string_view str);

    // Spends a life for "game", then loads the scene in the background unless a load started here still runs.
    static void LoadScene(std::string_view name);

    // Asks the probe address once and calls back with whether the request finished without an error.
    static Routine CheckInternetConnection(std::function<void(bool)> action);

    // ==== Feature state: every read and write goes to the preferences ====

    // Partners and conversations: freed from the cage on the map; the conversation at that highest level was played.
    static bool IsPartner0();
    static void IsPartner0(bool value);
    static bool IsPartner1();
    static void IsPartner1(bool value);
    static bool IsPartner2();
    static void IsPartner2(bool value);
    static bool IsPartner3();
    static void IsPartner3(bool value);
    static bool IsJackAndAlfredSaid4();
    static void IsJackAndAlfredSaid4(bool value);
    static bool IsJackAndAlfredSaid5();
    static void IsJackAndAlfredSaid5(bool value);
    static bool IsJackAndCurlySaid7();
    static void IsJackAndCurlySaid7(bool value);
    static bool IsJackAndCurlySaid8();
    static void IsJackAndCurlySaid8(bool value);
    static bool IsJackAndMermewSaid14();
    static void IsJackAndMermewSaid14(bool value);
    static bool IsJackAndMermewSaid15();
    static void IsJackAndMermewSaid15(bool value);
    static bool IsJackAndArthurSaid17();
    static void IsJackAndArthurSaid17(bool value);
    static bool IsJackAndArthurSaid18();
    static void IsJackAndArthurSaid18(bool value);

    // Packs: bought flags (the four special packs share one) and the day the last offer left the map.
    static int IslandPack();
    static void IslandPack(int value);
    static int SeaPack();
    static void SeaPack(int value);
    static int OceanPack();
    static void OceanPack(int value);
    static int SpecialPack();
    static void SpecialPack(int value);
    static int DayOfYearPack();
    static void DayOfYearPack(int value);

    // Shop, adverts and VIP.
    static bool isRemoveAd();
    static void isRemoveAd(bool value);
    static bool IsSubcriptionRemoveAds();
    static void IsSubcriptionRemoveAds(bool value);
    static int StepShowAdsFull();
    static void StepShowAdsFull(int value);
    static int NumberClickPackShop();
    static void NumberClickPackShop(int value);

    // Social: the day the connect popup last opened.
    static int DayOfYearLoginFacebook();
    static void DayOfYearLoginFacebook(int value);

    // Race tournament: where its flag stands, where the running one began, its number and the player's rank.
    static int RaceTournamentFlagLevel();
    static void RaceTournamentFlagLevel(int value);
    static int BeginLevelRaceTournament();
    static void BeginLevelRaceTournament(int value);
    static bool IsDoneRaceTournament();
    static void IsDoneRaceTournament(bool value);
    static bool FirstRaceTournament();
    static void FirstRaceTournament(bool value);
    static int RaceTournament();
    static void RaceTournament(int value);
    static int UserRankRaceTournament();
    static void UserRankRaceTournament(int value);

    // Duel: one is running.
    static bool IsPVP();
    static void IsPVP(bool value);

    // Reminders, seasonal mode and hero skins. Unlimited-lives minutes waiting for the map wait in
    // NoelAddUnlimitedTime.
    static bool IsLastWeekPush();
    static void IsLastWeekPush(bool value);
    static int NoelAddUnlimitedTime();
    static void NoelAddUnlimitedTime(int value);
    static bool IsNoel();
    static void IsNoel(bool value);
    static int NoelEasterEggsPack();
    static void NoelEasterEggsPack(int value);
    static int NoelGiftPack();
    static void NoelGiftPack(int value);
    static bool NoelEasterEggsPackDelivered();
    static void NoelEasterEggsPackDelivered(bool value);
    static bool NoelGiftPackDelivered();
    static void NoelGiftPackDelivered(bool value);
    static int NoelDayOfYear();
    static void NoelDayOfYear(int value);
    static int HeroSkin();
    static void HeroSkin(int value);
    static bool HeroNoelSkin();
    static void HeroNoelSkin(bool value);

    // Daily gift and calendar.
    static int LoginSecondTimes();
    static void LoginSecondTimes(int value);
    static bool IsNormalClaimDailyGift();
    static void IsNormalClaimDailyGift(bool value);
    static bool IsDailyGiftClaimed();
    static void IsDailyGiftClaimed(bool value);

    // Daily challenge: the day's entry of the challenge table, its story level, and a bought replay at triple rewards.
    static bool FirstCreateDailyChallenge();
    static void FirstCreateDailyChallenge(bool value);
    static bool DailyChallengeReplay();
    static void DailyChallengeReplay(bool value);
    static int DailyChallenge();
    static void DailyChallenge(int value);
    static int DailyChallengeLevel();
    static void DailyChallengeLevel(int value);

    // Coin spending milestones; the spending itself works on these keys directly.
    static int CountSpendCoin();
    static void CountSpendCoin(int value);
    static bool EventSpendCoin300();
    static void EventSpendCoin300(bool value);
    static bool EventSpendCoin450();
    static void EventSpendCoin450(bool value);
    static bool EventSpendCoin700();
    static void EventSpendCoin700(bool value);
    static bool EventSpendCoin900();
    static void EventSpendCoin900(bool value);
    static bool EventSpendCoin1400();
    static void EventSpendCoin1400(bool value);

    // Recruit friends: the window as Unix-millisecond texts, installs through the player's link, boxes received.
    static std::string RecruitFriendFirstTime();
    static void RecruitFriendFirstTime(std::string_view value);
    static std::string RecruitFriendLastTime();
    static void RecruitFriendLastTime(std::string_view value);
    static int FriendNumberAppInstallToLink();
    static void FriendNumberAppInstallToLink(int value);
    static bool RecruitGiftBox1Received();
    static void RecruitGiftBox1Received(bool value);
    static bool RecruitGiftBox2Received();
    static void RecruitGiftBox2Received(bool value);
    static bool RecruitGiftBox3Received();
    static void RecruitGiftBox3Received(bool value);
    static bool RecruitGiftBox4Received();
    static void RecruitGiftBox4Received(bool value);
    static bool RecruitGiftBox5Received();
    static void RecruitGiftBox5Received(bool value);

    // Islands: building levels and filled storages.
    static int LightHouseLevel();
    static void LightHouseLevel(int value);
    static int GoldmineLevel();
    static void GoldmineLevel(int value);
    static int ForestLevel();
    static void ForestLevel(int value);
    static int PlayGroundLevel();
    static void PlayGroundLevel(int value);
    static int CastleLevel();
    static void CastleLevel(int value);
    static int TelescopeLighthouse();
    static void TelescopeLighthouse(int value);
    static int GoldLighthouse();
    static void GoldLighthouse(int value);
    static int SuperSwapForest();
    static void SuperSwapForest(int value);
    static int GoldForest();
    static void GoldForest(int value);
    static int UnlimitedTimeCastle();
    static void UnlimitedTimeCastle(int value);
    static int GoldCastle();
    static void GoldCastle(int value);
    static int GoldGoldmine();
    static void GoldGoldmine(int value);

    // Mini games: "None" outside them, else the mode's name and a number.
    static std::string MiniGameMode();
    static void MiniGameMode(std::string_view value);
    static bool BackgroundAddressableLoaded();
    static void BackgroundAddressableLoaded(bool value);

    // Pre-level popup and level results, per level.
    static void SetCountLevelLose(int _level, int _value);
    static int GetCountLevelLose(int _level);
    static void SetCountWatchVideoFreeBooster(int _level, int _value);
    static int GetCountWatchVideoFreeBooster(int _level);

    // Whether the pre-level popup offers its video gift box; on until switched off.
    static void SetKeyShowVideoRewardUIPlayLevel(bool _value);
    static bool CheckShowVideoRewardUIPlayLevel();

    // The timed pack now offered: Island to Super; anything else reads and is written as None.
    static PACK PackCurrent();
    static void PackCurrent(PACK value);

    // (0, bought): made at start-up when missing.
    static glm::vec2 SuperPack();
    static void SuperPack(glm::vec2 value);
    static bool CheckPackBought(PACK _pack);

    // The next normal pack to offer: one not bought, other than the one now offered when there is a choice.
    static PACK RandomNormalPack();
    static PACK RandomThreePack();

    // Where a pack's offer countdown is saved; nothing for None and Super.
    static std::optional<std::string_view> GetKeyCountDownTimePack(PACK _type);
    static bool CheckANewDayPack();

    // Keeps no value: the normal pack on offer is PackCurrent.
    static bool IsOnNormalPack() { return false; }
    static void IsOnNormalPack(bool) {}

    // True whether or not the player has signed in: the map's arrival never asks them to connect.
    static bool IsFacebookConnected() { return true; }

    static std::string_view KeyTimeRaceTournament();
    static std::vector<std::string> ArrayNameRaceTournament();
    static void ArrayNameRaceTournament(const std::vector<std::string>& value);
    static std::vector<int> ArrayLevelRaceTournament();
    static void ArrayLevelRaceTournament(const std::vector<int>& value);
    static std::vector<int> ArrayAvatarRaceTournament();
    static void ArrayAvatarRaceTournament(const std::vector<int>& value);

    // One line per saved level; a shorter names or avatars list gives empty names and avatar 0.
    static std::vector<Rank> RankRaceTournament();
    static void RankRaceTournament(const std::vector<Rank>& value);

    // One done flag per entry of the duel table.
    static std::vector<bool> ListPVPDone();
    static void ListPVPDone(const std::vector<bool>& value);

    // True once a day: reads whether today differs from the saved day; writing true saves today.
    static bool DailyChallengeCheckNewDay();
    static void DailyChallengeCheckNewDay(bool value);

    // Gold to LocksubHolo, or None.
    static DailyChallengeRewardType DailyChallengeRandom();
    static void DailyChallengeRandom(DailyChallengeRewardType value);

    // Add the absolute value to an island storage.
    static void AddTelescopeLighthouse(int value);
    static void AddGoldLighthouse(int value);
    static void AddSuperSwapForest(int value);
    static void AddGoldForest(int value);
    static void AddUnlimitedTimeCastle(int value);
    static void AddGoldCastle(int value);
    static void AddGoldmine(int value);

    // A playground game's turns: (used, allowed a day); (0, 0) when not stored.
    static glm::vec2 GodseaTurnYourIsland();
    static void GodseaTurnYourIsland(glm::vec2 value);
    static glm::vec2 RainbowTurnYourIsland();
    static void RainbowTurnYourIsland(glm::vec2 value);
    static glm::vec2 SuperSwapTurnYourIsland();
    static void SuperSwapTurnYourIsland(glm::vec2 value);
    static glm::vec2 TelescopeTurnYourIsland();
    static void TelescopeTurnYourIsland(glm::vec2 value);

    // A limit above 0 replaces the allowed turns and keeps those used.
    static void InitTurn(int _godseaLimited, int _rainbowLimited, int _superSwapLimited, int _telescopeLimited);

    // A new day: every stored pair gets 0 used and the given limit (the old one for a negative limit).
    static void ResetTurn(int _godsea, int _rainbow, int _superSwap, int _telescope);
    static void YourIslandFireBaseLogEventGoMap();
    static void YourIslandFireBaseLogEventUpgrade();
    static void YourIslandFireBaseLogEventPlayMiniGame();
    static void YourIslandFireBaseLogEventHarvest();

private:
    static inline int m_coins = 0, m_heart = 0, m_levelMax = 0, m_highScore = 0, m_idStory = 0, m_vip = 0,
                      m_countMatchShowAds = 0;
    static inline std::string m_userId;
};

}  // namespace gb
