#pragma once
// The last screen of a won level: the normal win panel with the stars and the score, the watch-video gift box of
// the level band three seconds later, then Next (to the map, through an interstitial advert under its pacing rule)
// or Replay (the level scene's pre-level popup). It grants and saves nothing but the gift. Leaving runs once.

#include <string>
#include <vector>

#include "data/design/gift_box.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class UIGiftBoxReward;
class UIGiftBoxWin;
class UINormalWin;
class UIWatchVideoGiftBox;

class FormPopupWin : public FormBase {
public:
    static constexpr float kGiftBoxDelay = 3;
    static constexpr float kAdvertWait = 1;  // before the interstitial, and again before the cover goes
    static constexpr int kRewardGiftBoxWin = 13;

    Ref<gb::UINormalWin> UINormalWin;
    Ref<UIWatchVideoGiftBox> uiGiftBoxWatchVideo;
    Ref<gb::UIGiftBoxWin> UIGiftBoxWin;  // the gift-box win panel, which this screen only hides
    Ref<gb::UIGiftBoxReward> UIGiftBoxReward;
    Ref<Object> objInfoCoin;
    std::vector<GiftBox> lstGiftBox;
    GiftBox itemReward;
    int itemNumber = 0;
    bool isPopupNormalActive = true;
    int numberStar = 0;
    int score = 0;
    bool isShowingAds = false;
    int openedLevel = 0;

    void Open() override;
    void Close() override;
    // The gift-box panel's reward (video 13); that panel takes part in no flow, so nothing calls this but the hub.
    virtual void WatchVideoAdsGiftBoxSuccessful();
    virtual void _ReplayClick();
    void Next();

    // The level that Replay offers: the one just won, which is the current one when the win did not advance it.
    // openedLevel is the current level when the screen opened.
    static int ReplayLevel(int openedLevel);

private:
    void OpenGiftBox();
    void DrawGift();
    // Shows the wait cover, asks for an interstitial, then loads the map with activation held until it is ready,
    // or opens the level's pre-level popup.
    Routine IELeave(bool toMap);
    static void ShowWaitCover(bool shown);
};

}  // namespace gb
