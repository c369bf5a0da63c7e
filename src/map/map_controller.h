#pragma once
// The map scene's controller: the hub that holds every screen of the map, decides in a fixed order and with fixed
// delays what opens when the player arrives, and offers the map's services (the unlimited-lives countdown, scene
// loads, the island entry, the daily challenge and the VIP grant). A screen it does not hold is skipped.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/boost_type.h"
#include "platform/base/ordered_map.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/system/date_time.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Text;
class Image;
class CanvasGroup;
class LevelManager;
class MapLevelData;
class FormPopupPlay;
class FormSetting;
class Result_Pop;
class FormDailyReward;
class FormMessage;
class ButtonMessages;
class UIDailyChallenge;
class UIYourIsland;
class UIYourIslandLoadData;
class UIInternetDisconnect;
class UIRequestRaceTournament;
class UIRaceTournament;
class UIPlayerVersusPlayer;
class UIPack;
class FormPackSpecial;
class UILeftMap;
class UIStory;
class JackAndPartner;
class UIConnectFacebook;
class UISubcription;
class UIShareLink;
class FormAllPack;
class UIBoosterInformation;
class UIBoostShop;
class FormPopupNoCoin;
class FormMission;
class FormFreeCoin;
class UILuckyWheel;
class FormPopupBuyLives;
class PopupBuyLivesDone;
class BossMoveOnMap;
class MapLevel;
class FormMiniMap;
class FormShop;
class FormLuckyWheel;
class UILuckyWheel;
class UIWatchVideoGetGift;
class FormPopupNoCoin;
class FormLeaderboard;
class UISendFriends;

class MapController : public Component {
public:
    // The map scene's controller, registered by the first one created; empty in every other scene.
    static inline Ref<MapController> instance;
    static constexpr float kEarlyDelay = 1;
    static constexpr float kLastStepDelay = 0.2f;
    static constexpr float kLoadDelay = 1;
    static constexpr int kFirstChallengeLevel = 23;

    Ref<CanvasGroup> canvasLv, canvasUI;
    Ref<Object> lifeNormal, lifeUnlimitTime, notifyMission, objLoading, objFakeLoading, objLoadingIap, UITop,
        objButtonDailyChallenge, uiMapBottom;
    Ref<Text> txtUnlimitTime;
    Ref<Image> imgMoreGame;  // the more-games button's picture: the promoted games' icons in turn
    Ref<LevelManager> levelManager;
    Ref<MapLevelData> mapLevelData;
    Ref<FormPopupPlay> formPopupPlay;
    Ref<FormSetting> formSetting;
    Ref<FormDailyReward> formDailyReward;
    Ref<FormMessage> formMessage;
    Ref<ButtonMessages> buttonMessages;
    Ref<UIDailyChallenge> uiDailyChallenge;
    Ref<UIYourIslandLoadData> uiYourIslandLoadData;
    Ref<UIInternetDisconnect> uiInternetDisconnect;  // built on the first offline tap on the island, then reused
    // Screens that their own views place; any may be unset.
    Ref<FormMission> formMission;
    Ref<FormFreeCoin> formFreeCoin;
    Ref<FormPopupBuyLives> formPopupBuyLives;
    Ref<PopupBuyLivesDone> popupBuyLivesDone;
    Ref<UIYourIsland> uiYourIsland;
    Ref<gb::UIRequestRaceTournament> UIRequestRaceTournament;
    Ref<gb::UIRaceTournament> UIRaceTournament;
    Ref<UIPlayerVersusPlayer> UIPVP;
    Ref<gb::UIPack> UIPack;
    Ref<FormPackSpecial> formpackSpecial;
    Ref<UILeftMap> UILeft;
    Ref<gb::UIStory> UIStory;
    Ref<JackAndPartner> UIJackAndAlfred, UIJackAndCurly, UIJackAndMermew, UIJackAndArthur;
    Ref<gb::UIConnectFacebook> UIConnectFacebook;
    Ref<UISubcription> uiSubcription;
    Ref<UIShareLink> uiShareLink;
    Ref<FormAllPack> formAllPack;
    Ref<gb::UIBoosterInformation> UIBoosterInformation;
    Ref<gb::UIBoostShop> UIBoostShop;
    Ref<FormPopupNoCoin> formNocoin;
    Ref<BossMoveOnMap> bossMoveOnMap;
    Ref<gb::MapLevel> mapLevel;
    Ref<FormMiniMap> formMiniMap;
    Ref<FormShop> formShop;
    // The prize wheels with their chooser, and the watch-video gift boxes.
    Ref<FormLuckyWheel> formLuckyWheelNormal, formLuckyWheelVideo;
    Ref<gb::UILuckyWheel> UILuckyWheel;
    Ref<UIWatchVideoGetGift> uiWatchVideoOnDay;
    Ref<FormLeaderboard> formLeaderboard;  // the friends' screens
    Ref<UISendFriends> uiSendFriends;

    // Unlimited lives: whole seconds left (negative when over) and their parts for the countdown text.
    float countdowntime = 0;
    Ticks steptime{0};
    int day = 0, hour = 0, minutes = 0, seconds = 0;
    BoostType BoosterFree = BoostType::None;
    bool isSaidPopupOpened = false;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    Ref<Result_Pop> resultPopup;  // the map's own reward popup

    // ---- Arrival (arrival.cpp, arrival_popups.cpp) ----
    bool ShowStory();
    bool CheckFirstOpenCage();
    void FirstOpenCage();
    bool CheckOpenJackAndPartnerSaidBefore();
    bool CheckOpenJackAndPartnerSaidAfter();
    void OpenUIJackAndPartnerBefore();
    void OpenUIJackAndPartnerAfter();
    void ShowAnimation();
    void ShowEarly(float delay);
    void ShowPopupPlayLevel(float delay);
    void OpenWhenLoaded();
    void OpenWhenLevelGreater1();
    void OpenFBConnected();
    void OpenNotPack();
    void OpenWhenLoadedOpenLevel();
    bool CheckBeginLevelRaceTournament();
    // Whether the game server's heart-request reply holds requests: its "User does not exist" holds none.
    static bool HasPendingRequests(std::string_view reply);
    // After the avatar's walk: the pre-level popup or the race standings, unless something else is up.
    void AfterWalk();
    bool IsSaidPopupOpened() const { return isSaidPopupOpened; }
    void IsSaidPopupOpened(bool value) { isSaidPopupOpened = value; }

    // ---- Services (services.cpp, daily_challenge.cpp, subscription.cpp) ----
    void CheckUnlimitTime();
    // The countdown text of the seconds left: "hh:mm:ss", or "d Day hh:mm:ss" from a day on.
    static std::string FormatUnlimitTime(float secondsLeft);
    void LoadAsync(std::string scene, float delay);
    void LoadAsyncGamePlay(float delay);
    void LoadAsyncYourIsland(float delay);
    void LoadAsyncSceneDailyChallenge(float delay);
    void OpenYourIslandClick();
    void LoadYourIsland(bool loaded);
    void InitDailyChallenge();
    void SetFirstCreateDailyChallenge();
    void CreateDailyChallenge();
    void _DailyChallengeClick();
    void DailyChallengeReviewIOS(int level);
    void OpenSubcriptonPack();
    void _SubcriptionClick();
    void SubPurchaseSuccessful();
    void SubPurchaseFailed();
    void AddReward();
    void _SubAddUnlimitedTimeANewDay();
    void ShowItemReward();
    void SetLoadingActive(bool active);
    void SetFakeLoadingActive(bool active);
    void SetIAPLoadingActive(bool active);
    void SetNotifyButtonMissionActive(bool active);
    void SetButtonDailyChallenge(bool active);
    void PlaySoundClick();
    void OpenSetting();
    void ActiveUIBoosterInformation(bool active, const OrderedMap<BoostType, bool>& boosters);
    void ActiveUIBoosterShop(bool active, BoostType type, int price);
    void _RecruitFriendClick();
    void OpenMessage();
    void _OpenFormAllPack();
    void _OnClickMoreGames();
    void LoginFb(Object* caller);
    // The friend's 200 x 200 picture as far as it has arrived.
    SpriteRef GetSpriteAvtFriend(std::string_view fbId);
    void UpLevelFlagRaceTournament();
    static double RoundTimeSystem(double value);
    // The map keeps no rate data of its levels, so there is nothing to set.
    void SetDataLevelRate() {}

protected:
    void awake() override;
    void on_enable() override;
    void start() override;
    void update() override;
    void on_disable() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

private:
    Routine IEShowSteps(float delay, bool late);
    Routine IELoad(std::string scene, float delay);
    Routine IEOpenChallengeLater();
    void SaveLives(bool alwaysTimer);
    bool AnyArrivalPopupOpen() const;
    void TickUnlimitTime(float delta);
    void DeveloperKeys();
};

}  // namespace gb
