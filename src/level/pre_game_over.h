#pragma once
// The extra-moves offer that opens when a level is lost: 3, 5 or 10 moves for coins, 1 to 3 moves for a rewarded
// video (3 at most in one level), or give up. In an island mini game it shows a replay panel instead. Its counters
// live as long as the level scene, so they span every loss of one attempt.

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class FormPopupNoCoin;
class TweenSet;
class Text;

class PreGameOver : public FormBase {
public:
    static constexpr int kMostVideoMoves = 3;  // moves that videos grant in one level
    static constexpr int kPrice3 = 300, kPrice5 = 450, kPrice10 = 700;
    static constexpr int kVideoReward = 2, kReplayReward = 14;
    static constexpr float kGrantDelay = 0.1f;

    Ref<Object> popupNormal;
    std::vector<Ref<Object>> gridItemBuys;  // entries 0 and 1 switch together
    std::vector<Ref<Object>> gridItemLose;  // a heading, then the costs of a loss; entry 1 hides with unlimited lives
    Ref<Object> objVideo;
    Ref<Text> txtCoins;
    int timesOpenFreeUser = 0;              // videos watched through this form in this level
    int numberWatchVideoAds = 0;            // moves that videos granted in this level
    Ref<TweenSet> popupMiniGameYourIsland;  // "Open" and "Close"
    Ref<Object> objButtonReplayNormal, objButtonReplayVip;
    bool isMiniGameYourIsland = false;
    Ref<FormPopupNoCoin> formNoCoin;  // may be absent: the offer then stays open and says so
    Ref<TweenSet> objNoCoinNotice;    // "Show" on it: the coins do not reach the price

    void Open() override;
    void Close() override;
    virtual void _WatchAdsReplaySuccessful();
    virtual void _DoneClosePopupMiniGame();
    virtual void _CloseReplayMiniGameClick();
    virtual void _ReplayNormalClick();
    virtual void _ReplayVipClick();
    virtual void WatchVideoAdsSuccessful();

    // Buy buttons: 3 moves cost 300 coins, any other count 450; only once the moves have run out.
    void AddMoreBall(int add);
    void Add10ball();
    void WatchVideoToAddBall();
    void OnClickQuit();
    void NoCoin();

    // The price of a buy button's count.
    static int PriceOf(int add) { return add == 3 ? kPrice3 : kPrice5; }
    // The moves one video grants after `granted` moves by video in this level, from a draw in 0..1.
    static int VideoMoves(int granted, float draw);
    // Coins spent since the offer opened: its coin buttons are dead until it opens again.
    bool CoinsSpent() const { return m_coinsSpent; }

protected:
    void update() override;

private:
    void ShowLoss();
    // Spends the price and reports it; false (nothing spent) when the coins do not reach it.
    bool Pay(int price, const std::string& serverEvent);
    Routine IEAddBall(int add);
    Routine IEAddBallPreEndGame(int add);
    void AfterGrant(int add);

    bool m_coinsSpent = false;
};

}  // namespace gb
