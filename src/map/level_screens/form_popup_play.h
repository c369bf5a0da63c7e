#pragma once
// The pre-level popup, on the map and inside the level (a replay from the game-over or win screen). It shows the
// level and its stars, lets the player switch on the level's start boosters, offers one free start booster for a
// rewarded video (reward 8) and a coin gift for another (reward 15) on a cooldown, and starts the level by spending
// a life, or none while unlimited lives run. The choices stay behind as VariableSystem's use and free flags, which
// the level applies and clears at its start; every filling, a close and a start refused for want of lives clear
// them, so a choice never carries over to a level that did not offer it.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/boost_type.h"
#include "platform/base/ordered_map.h"
#include "ui/forms/form_base.h"

namespace gb {

class Booster;
class BoosterType;
class Button;
class CountDownTimes;
class ItemFriendBot;
class ItemFriendInPopupPlay;
class Object;
class Text;
class UIGiftBoxReward;

struct FriendLbEntry {
    int HighScore = 0;
    int Level = 0;
};

class FormPopupPlay : public FormBase {
public:
    static constexpr int kRewardFreeBooster = 8;
    static constexpr int kRewardCoinGift = 15;
    static constexpr int kFreeBoostersPerLevel = 3;  // videos before an opening makes no offer and starts afresh
    static constexpr int kBoosterTitleLevel = 15;
    static constexpr int kOfferWeights = 4;

    Ref<Text> txtLevel;
    std::array<Ref<Object>, 3> lstStar;
    Ref<Object> objPlay;
    Ref<Object> objMoreChoose;
    std::vector<Ref<Booster>>
        Boosters;  // ThreeBallShow, ShowMoreWay, ThreeBallsBoost, LockDevil, LockDead, LocksubHolo
    Ref<Object> boosterLock;
    Ref<Button> btnBoosterInformation;
    Ref<Text> txtBoosterTitle;
    std::vector<Ref<ItemFriendInPopupPlay>> lstItemFriends;
    std::vector<Ref<ItemFriendBot>> lstItemFriendBoot;
    std::vector<Ref<BoosterType>> lstBoosterWatchAds;
    Ref<gb::UIGiftBoxReward> UIGiftBoxReward;
    Ref<Button> btnWatchAds;
    Ref<CountDownTimes> btnCountDown;  // countdown 0 is the coin gift's cooldown
    Ref<Text> txtGoldGift;

    OrderedMap<BoostType, bool> boosters;  // the level's start boosters, each with whether it is locked
    std::vector<int> lstBooster;           // the level file's four booster codes
    BoostType boosterFree = BoostType::None;
    bool isStarting = false;  // Play has spent its life and the level is loading
    std::map<std::string, FriendLbEntry> dataFriend;

    void Open() override;
    void Close() override;
    virtual void ActiveBooster(const OrderedMap<BoostType, bool>& list);
    virtual void _BoosterClick(int id);
    virtual void _BoosterInformationClick();
    virtual void WatchVideoBoosterFreeSuccessful();
    virtual void _OnWatchVideoOpenBoxClick();
    virtual void _OnCountDownDone();
    virtual void WatchVideoOpenBoxSuccessful();

    // Fills and opens the popup for a level; first gives way to the map's race and duel offers.
    void LoadDataLevel(int level);
    // The same filling for VariableSystem::levelCurrent, without those offers, the island-tutorial check and the
    // coin-gift label.
    void LoadDataLevel();
    // The loaded scene's pre-level popup: the map's, else the level's; null in a scene without one.
    static FormPopupPlay* OfScene();
    // After a grant of start boosters made while the scene's popup stays open under the granting screen: fills it
    // again through LoadDataLevel(), as a booster purchase does, so its widgets show the new stocks (the choices
    // made in it start afresh). Nothing while the popup is closed, closing or starting its level.
    static void ShowNewStocks();

    void OnClickPlay();
    void OnClickClose();
    void WatchVideo();
    void ThreeBallsClick() { click_widget(0); }
    void ShowMoreWayClick() { click_widget(1); }
    void TwoBallsBoostClick() { click_widget(2); }
    void LockDevilClick() { click_widget(3); }
    void LockDeadClick() { click_widget(4); }
    void LockHoloClick() { click_widget(5); }
    void LoginFb();
    void CheckFacebook() { PopupVideoRewardInit(); }
    // Reads the current level's file and gives each rival row a score between the level's one-star and three-star
    // scores; the scores in row order. No flow shows the rival rows.
    std::vector<int> GetListScoreBot();

    // Which of the candidates the free-booster draw picks for a roulette result: never past the last one.
    static size_t OfferPosition(int drawn, size_t candidates);

private:
    bool fill(int level, bool fromMap);
    void show_level(int level) const;
    void ActiveBoosterFree(int level);
    void PopupVideoRewardInit();
    void ShowPlayPanel(bool playShown);
    void SelectFreeBooster();
    void click_widget(int index);
    void leave_level_to(const char* scene);
    BoostType& PendingFreeBooster() const;
    static void ClearStartBoosters();
};

}  // namespace gb
