#include "daily/views/samples.h"

#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "daily/views/daily_challenge_view.h"
#include "daily/views/prize_wheel_view.h"
#include "daily/wheel/ui_lucky_wheel.h"

namespace gb {

// The free attempt with three rewards, the longest row.
void open_daily_challenge_sample(Object& canvas) {
    UIDailyChallenge& offer = daily_challenge_offer_view(canvas);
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
    prize_wheels_view(canvas, nullptr).Init();
}

}  // namespace gb
