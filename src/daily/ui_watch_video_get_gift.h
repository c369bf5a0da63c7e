#pragma once
// The map's watch-video gifts: every completed video pays coins and fills a bar; four boxes open as the round's
// count reaches their thresholds and pay their lists; opening all four starts a new round. A count of the day's
// videos shows a countdown to midnight once the day's number is reached. Everything is saved at once.

#include <functional>
#include <string>
#include <vector>

#include "daily/daily_tables.h"
#include "platform/core/component.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class GiftBoxWatchAds;
class AutoCountDownTimeOnDay;
class Image;
class Text;
class TweenSet;

class UIWatchVideoGetGift : public Component {
public:
    static constexpr int kVideoReward = 12;
    static constexpr size_t kSegments = 5;

    int videoNumberTotal = 100;
    int videoNumberTotalOnDay = 20;
    int coinUpToMax = 1000;
    int coinsPerVideo = 30;
    std::vector<RewardItem> lstVideoGift1, lstVideoGift2, lstVideoGift3, lstVideoGift4;
    std::vector<Ref<GiftBoxWatchAds>> lstGiftBox;  // in box order
    std::vector<float> arrFillFactor;              // five bar shares, in percent
    std::vector<int> arrFillStep;                  // five numbers of videos
    Ref<Object> popup;                             // the shown part, hidden at the end of "Close"
    Ref<TweenSet> popupMotion;                     // "Open" and "Close"
    Ref<Image> imgFillAmount;
    Ref<Text> txtNumberVideoWatched, txtCoinUpTo, txtWarning;
    Ref<AutoCountDownTimeOnDay> objCountDownTime;
    const char* clickClip = nullptr;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    int currentNumberVideoWatched = 0, currentNumberVideoWatchedOnDay = 0;

    // Takes the design table's numbers and lists.
    void Configure(const VideoGiftTables& tables);

    virtual int VideoNumberWatched() const;
    virtual void VideoNumberWatched(int value);
    virtual int VideoNumberWatchOnDay() const;
    virtual void VideoNumberWatchOnDay(int value);
    virtual int WatchVideoRound() const;
    virtual void WatchVideoRound(int value);
    virtual int DayOfYearWatchVideo() const;
    virtual void DayOfYearWatchVideo(int value);
    virtual bool IsBoxOpen(int id) const;  // boxes 1 to 4; any other id reads false
    virtual void IsBoxOpen(int id, bool value);
    bool IsBox1Open() const { return IsBoxOpen(1); }
    void IsBox1Open(bool value) { IsBoxOpen(1, value); }
    bool IsBox2Open() const { return IsBoxOpen(2); }
    void IsBox2Open(bool value) { IsBoxOpen(2, value); }
    bool IsBox3Open() const { return IsBoxOpen(3); }
    void IsBox3Open(bool value) { IsBoxOpen(3, value); }
    bool IsBox4Open() const { return IsBoxOpen(4); }
    void IsBox4Open(bool value) { IsBoxOpen(4, value); }

    virtual void Init();
    virtual void Open();
    virtual void Close();
    // A completed video of id 12.
    virtual void WatchVideoSuccessful();
    // A ready box tapped.
    virtual void GetReward(int idBox);
    virtual void _WatchVideoClick();
    virtual void _CloseClick();
    virtual void _DoneOffPopup();
    virtual void PlaySoundClick();
    void UpdateThis();
    void SetActiveCountDownTime(bool active);
    bool CheckDoneVideoWatchedOnDay() const;
    bool CheckGetAllReward() const;
    // The bar's share for the round's count w.
    float FillStep(int w) const;
    static BoostType ResultType(RewardType type);

private:
    void grant(const std::vector<RewardItem>& list);
    void show_bar();
};

// One of the four boxes.
class GiftBoxWatchAds : public Component {
public:
    Ref<UIWatchVideoGetGift> myParent;
    int Id = 1;
    int numberMax = 1;
    Ref<TweenSet> shake;  // "Open" while ready
    Ref<Text> txtNumber;
    Ref<Image> myImage;
    Ref<Object> objNotify, objTick;
    std::vector<const char*> arrSpriteBox;  // closed, ready
    int number = 0;
    bool isOpened = false;

    virtual void Open(int numberCurrent);
    virtual void _Click();
};

// The countdown to midnight.
class AutoCountDownTimeOnDay : public Component {
public:
    bool isRun = true;
    Ref<Text> txtTime;
    std::function<void()> eventDoneCountDown;
    double countDownTime = 0;
    int day = 0, hours = 0, minutes = 0, seconds = 0;
    bool isDone = false;

    virtual void Running();
    virtual void Close();

protected:
    void update() override;
    void on_disable() override;
};

}  // namespace gb
