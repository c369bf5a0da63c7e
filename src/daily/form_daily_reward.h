#pragma once
// The 30-day login calendar. Each calendar day pays one gift, coins growing with the day and boosters on some
// days, and a rewarded video pays it once more. The calendar moves on only on a new day of the year after the
// previous gift was claimed, so missed days do not break the run.

#include <vector>

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class DayDailyGift;
class DayRewardDailyGift;
class TweenSet;

class FormDailyReward : public FormBase {
public:
    static constexpr int kDays = 30;
    static constexpr float kSlotRevealSeconds = 0.05f;

    int today = 1;  // the calendar day shown, 1-30
    bool isNewDay = false;
    bool isClaimed = false;                 // today's gift finished, video bonus included
    std::vector<Ref<DayDailyGift>> lstDay;  // slot i for day i + 1
    Ref<DayRewardDailyGift> dayReward;
    Ref<Object> popupTop, popupMiddle;
    Ref<TweenSet> popupTopMotion, popupMiddleMotion;  // each with "Open" and "Close"
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    void Open() override;
    void Close() override;
    // Decides the day and opens the calendar when the content manager allows it today.
    virtual void Init();
    virtual void _DoneShowPopupMiddle();
    virtual void _DoneShowPopupTop();
    // A calendar button: counts the opening, then Init.
    virtual void _OpenClick();
    virtual void _CloseClick();
    // Pays today's gift once.
    virtual void ClaimClick();
    // Asks for the rewarded video that pays the gift again.
    virtual void X2RewardClick();
    // The calendar's video was watched to the end.
    virtual void WatchVideoAdsX2RewardSuccessful();
    // Pays the video share without marking the day.
    void AddX2Reward();
    void SetDayReward(bool state);
    void SetListDay(float delay);

private:
    void SetVariable();
    void AddReward(int factor);
    void ChangeFreeUser();
    void show_slots_now();
    Routine IESetListDay(float delay);

    RoutineHandle m_reveal;
};

}  // namespace gb
