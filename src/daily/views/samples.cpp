/*
 * Builds a daily screen on the given canvas through its view function and puts it into a state
 * worth looking at. Missions, free coins, the missing-ball offer and the wheels need only their
 * own Open or Init. The calendar and the daily challenge also get data written into their fields,
 * part of it before Open and part of it after.
 */
#include "daily/views/samples.h"

#include "daily/calendar/day_daily_gift.h"
#include "daily/calendar/day_reward_daily_gift.h"
#include "daily/form_daily_reward.h"
#include "daily/form_mission.h"
#include "daily/free_coins/form_free_coin.h"
#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "daily/views/daily_challenge_view.h"
#include "daily/views/daily_reward_view.h"
#include "daily/views/free_coin_view.h"
#include "daily/views/mission_view.h"
#include "daily/views/prize_wheel_view.h"
#include "daily/wheel/ui_lucky_wheel.h"
#include "platform/core/object.h"

namespace gb {

void open_missions_sample(Object& canvas) {
    mission_view(canvas).Open();
}

// Day 5, the four days before it claimed and today's gift waiting.
void open_calendar_sample(Object& canvas) {
    constexpr int kToday = 5;
    FormDailyReward& calendar = daily_reward_view(canvas);
    calendar.today = kToday;
    calendar.Open();
    calendar.popupTop->set_active(true);
    calendar.popupMiddle->set_active(true);
    calendar.dayReward->Init(kToday, false);
    for (size_t i = 0; i < calendar.lstDay.size(); ++i) {
        const int slot = static_cast<int>(i);
        // Slots count from 0 and days from 1: with today at 5, slots 0 to 3 show as claimed, slot
        // 4 as selected and the rest as not claimed.
        slot < kToday - 1    ? calendar.lstDay[i]->Claimed()
        : slot == kToday - 1 ? calendar.lstDay[i]->Selected()
                             : calendar.lstDay[i]->NotClaimed();
    }
}

void open_free_coins_sample(Object& canvas) {
    free_coin_view(canvas).Open();
}

// The free attempt with three rewards, the longest row.
void open_daily_challenge_sample(Object& canvas) {
    UIDailyChallenge& offer = daily_challenge_offer_view(canvas);
    // Filled in before the three calls below, so each of them already finds the full row.
    offer.dailyChallenge.lstDailyChallengeRewardSelected = {{DailyChallengeRewardType::Gold, 100},
                                                            {DailyChallengeRewardType::Rainbow, 1},
                                                            {DailyChallengeRewardType::UnlimitedLives, 30}};
    offer.Open();
    offer.OpenPopup();
    offer.SetItem();
}

void open_not_have_ball_sample(Object& canvas) {
    not_have_ball_view(canvas).Init();
}

void open_lucky_wheel_sample(Object& canvas) {
    // There is no map to hand over here, so the chooser is built with a null controller.
    prize_wheels_view(canvas, nullptr).Init();
}

}  // namespace gb
