#pragma once
// The persistent content manager: one kept object for the whole run. It holds the design tables and the rules
// around them (boosters, races, duels, gifts, daily challenges, hero skins, time units, reminder times), and fetches
// the content kept outside the package (music, level backgrounds and floors, tutorial pictures, map sections,
// mini-map and island pictures), keeping what arrived for the rest of the run.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/design_tables.h"
#include "data/design/hero_skins.h"
#include "data/design/times.h"
#include "data/download/content_references.h"
#include "data/download/downloaded_picture.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "ui/localization/key.h"
#include "ui/tools/singleton.h"

namespace gb {

struct HttpReply;

// A map section that arrived: the map atlas of a world ("worlds/reef/map"), whose sea, islands and props the map
// builds it from.
using MapPrefab = std::string;

class GameManagers : public Singleton<GameManagers>, public DesignTables, public ContentReferenceLists {
public:
    GameManagers();
    // The registration itself, read by the player state (Instance() is the same).
    using Singleton<GameManagers>::instance;

    // Switches kept here because the object outlives scenes.
    bool isShowIconCostumes = true;  // the costumes screen's warning mark, once a run
    bool isSkipVideoAds = false;     // developer panel: rewarded videos grant at once

    // Run-time state, never saved.
    DailyChallenge dailyChallenge;  // today's, a prepared copy of one table entry
    int LoginGameNumber = 0;        // menu start steps in this run
    bool IsDailyTaskDoubleRewards = false;
    bool IsJoinRaceTournamentFree = false;
    int YourIslandNumberBenefit = -1;  // boosters that the island mini game now played grants on a win

    // Boosters (booster_rules.cpp). -1, none or the fallback text when the table has no row.
    int GetBoosterPrice(BoostType type) const;
    SpriteRef GetBoosterIcon(BoostType type) const;
    std::string GetBoosterName(BoostType type) const;
    std::string GetBoosterDescription(BoostType type) const;
    std::string GetString(Key key) const;

    // Races (race_rules.cpp). An all-zero record when none.
    RaceTournament GetRaceTournament(int number) const;
    RaceTournament GetRaceTournament(RaceTournamentType type) const;
    RaceTournamentReward GetRaceTournamentReward(RaceTournamentType type) const;
    int GetRaceTournamentBeginLevel(RaceTournamentType type) const;
    int GetRaceTournamentCoin(RaceTournamentType type) const;
    int GetRaceTournamentTime(RaceTournamentType type) const;
    int GetRaceTournamentTargetLevel(RaceTournamentType type) const;

    // Duels (duel_rules.cpp); one saved done flag per lstPVP row.
    void SetInitPVPPlayerPrefs();
    PVP GetPvP(int level) const;
    bool CheckOpenPVPOnMap() const;
    bool CheckOpenPVPInGame() const;
    void SetPVPStatus(int level, bool state);
    void ReturnCoinPVP(int level);

    // The duel's rival (duel_rival.cpp).
    void GetRivalRandom();
    std::string GetRivalNamePVP();
    static std::string GetNewCharsByLength(std::string_view name, int length);
    SpriteRef GetRivalAvtPVP() const;
    void ResetRival();
    bool CheckRivalExist() const;
    // The handling of the server's reply to GetRivalRandom.
    void OnRivalReply(const HttpReply& reply);

    // Time units (time_rules.cpp).
    static int GetDaysWithTotalTime(double seconds);
    static int GetHoursWithTotalTime(double seconds);
    static int GetMinutesWithTotalTime(double seconds);
    static int GetSecondsWithTotalTime(double seconds);
    static double TimeConvertToSeconds(float amount, Times unit);
    static float GetTimeFactor(Times unit);
    static std::string GetTimeToString(double seconds);

    // Reminder times, logged only (reminder_rules.cpp).
    void HeartLocalPush();
    void CancelHeartLocalPush();
    void LuckyWheelPush();
    void CancelLuckyPush();
    void RaceTournamentPush(int hours);
    void CancelRaceTournamentPush();
    void LastWeekPush();
    void CancelLastWeekPush();

    // Hero skins (hero_skin_rules.cpp).
    void SetHeroSkin(HeroSkins skin);
    HeroSkins GetHeroSkin() const;
    static HeroSkins GetHeroSkinType(int id);
    static int GetHeroSkinID(HeroSkins skin);
    bool CheckHeroSkinActived(HeroSkins skin) const;
    void ActiveHeroSkin(HeroSkins skin);

    // Gifts and VIP (gift_rules.cpp).
    std::vector<GiftBox> GetListGiftBoxWatchVideo() const;
    bool CheckOpenDailyGift() const;
    // Box index + 1's gifts; none when the table is empty or the index outside it.
    const ShareLinkGift* GetRecruitGift(int index) const;
    void SubInit();

    // Daily challenges (daily_challenge_rules.cpp).
    bool ChangeDailyChallenge();
    void ResetVariableDailyChallenge();
    void SetDailyChallenge();
    void GetDailyChallenge();
    DailyChallenge GetDailyChallenge(int level) const;
    int GetLevelStoryFromDailyChallengeLevel(int level) const;

    // Downloads (content_requests.cpp). Each returns at once; the work goes on over later frames.
    void LoadAddressableBegin();
    void LoadMapAddressable();
    void LoadYourIslandSprite();
    // Reports once whether the probe address answered; run it on the caller's component.
    static Routine CheckInternetConnection(std::function<void(bool)> action);
    bool YourIslandCheckLoadSuccessful() const;
    // How many map sections, counted from the first, the map shows.
    int MapAddressableLoad() const;

    // What arrived, in reference order without gaps.
    std::vector<AudioClip> lstHomeAudioCompleted, lstGamePlayAudioCompleted;
    std::vector<MapPrefab> lstMapPrefabLoaded;
    std::vector<DownloadedPicture> lstMiniMapLoaded, lstBackgroundLoaded, lstFloorLoaded, lstTutorialCompleted;
    std::vector<DownloadedPicture> lstYourIslandCompleted;
    bool isHomeAudioLoaded = false, isGamePlayAudioLoaded = false, isAudioLoading = false;
    bool isMapPrefabLoaded = false, isMapPrefabLoading = false;
    bool isMiniMapLoaded = false, isMiniMapLoading = false;
    bool isBackgroundInGameLoaded = false, isBackgroundInGameLoading = false;
    bool isFloorInGameLoaded = false, isFloorInGameLoading = false;
    bool isTutorialLoaded = false, isTutorialLoading = false;
    bool IsHomeAudioLoaded() const { return isHomeAudioLoaded; }
    bool IsGamePlayAudioLoaded() const { return isGamePlayAudioLoaded; }
    bool IsMapPrefabLoaded() const { return isMapPrefabLoaded; }
    bool IsBackgroundInGameLoaded() const { return isBackgroundInGameLoaded; }
    bool IsFloorInGameLoaded() const { return isFloorInGameLoaded; }
    bool IsTutorialLoaded() const { return isTutorialLoaded; }
    bool IsMiniMapLoaded() const { return isMiniMapLoaded; }

protected:
    void awake() override;
    void start() override;
    // One request to the game server for random players; each reply goes to OnRivalReply.
    virtual void RequestRival();

private:
    // content_requests.cpp
    void LoadAudio();
    void LoadMapPrefab();
    void LoadMiniMap();
    void LoadBackgroundInGame();
    void LoadFloorInGame();
    void LoadTutorialSprite();
    void StartGroups();
    void StartMapGroups();
    // Each starts its group's pass and lets it run on.
    Routine IELoadAudio();
    Routine IELoadMapPrefab();
    Routine IELoadMiniMap();
    Routine IELoadBackgroundInGame();
    Routine IELoadFloorInGame();
    Routine IELoadTutorialSprite();
    Routine IELoadYourIslandRequest();
    Routine IELoadYourIslandSprite(bool _first);
    // content_passes.cpp
    Routine LoadHomeAudioTask();
    Routine LoadGamePlayAudioTask();
    Routine LoadMapPrefabTask();
    Routine LoadMiniMapTask();
    Routine LoadBackgroundInGameTask();
    Routine LoadFloorInGameTask();
    Routine LoadTutorialTask();
    Routine LoadYourIslandTask(bool _first);
    // content_done.cpp
    void HomeAudioLoadDone();
    void GamePlayAudioLoadDone();
    void MapPrefabLoadDone();
    void MiniMapLoadDone();
    void BackgroundInGameLoadDone();
    void FloorInGameLoadDone();
    void TutorialLoadDone();
    void YourIslandLoadDone();

    RoutineHandle m_islandRequest;  // a probe or a pass of the island pictures, while one runs
    int m_rivalAsksLeft = 0;        // further requests that this duel offer may make for its rival
};

}  // namespace gb
