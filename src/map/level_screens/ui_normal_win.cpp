/*
 * Init resets the panel and sets off two strands that do not wait for each other: the score count,
 * and the body's opening tween, whose end (DoneOpenPopup) starts the stars. The buttons hang on a
 * third event, the end of the gift box, and since each Init hides them again they need that event
 * each time. The strands run as routines on the form, which Init stops before starting new ones.
 */
#include "map/level_screens/ui_normal_win.h"

#include <algorithm>

#include "level/score_text.h"
#include "map/level_screens/star.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "platform/anim/tween_set.h"
#include "platform/system/culture.h"
#include "platform/ui/text.h"
#include "shop/hx_ads.h"

namespace gb {

namespace {
constexpr float kMRecDelay = 0.5f;
constexpr float kFirstStarDelay = 0.1f;
constexpr float kBeforeStars = 0.3f;
constexpr float kBetweenStars = 0.6f;
constexpr float kAfterStars = 1.5f;

}  // namespace

// For 1000 over 2 s the step is 1000 / 40 = 25; 100 gives 2.5, which rounds to 2. A score of 10
// gives 0.25, which rounds to 0 and is raised to 1, since a step of 0 would keep the counting
// loops from ever reaching the score.
int64_t UINormalWin::ScoreStep(int64_t value, float seconds) {
    const double step = culture::round_half_even(static_cast<double>(value) / (seconds * kTicksPerSecond));
    return std::max<int64_t>(1, static_cast<int64_t>(step));
}

void UINormalWin::on_enable() {
    // Registered under this object, which is also the key on_disable uses to remove it.
    UIWatchVideoGiftBox::OffPopupGift.add(*this, [this] { OnGiftBoxEnded(); });
}

void UINormalWin::on_disable() {
    UIWatchVideoGiftBox::OffPopupGift.remove(*this);
}

void UINormalWin::Open() {
    isOpened = true;
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec(kMRecDelay);
    object().set_active(true);
}

void UINormalWin::Close() {
    isOpened = false;
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    object().set_active(false);
}

void UINormalWin::SetDefault() {
    for (const auto& star : lstStar)
        if (star) star->Close();
    set_shown(txtYourScore, false);
    set_shown(objTitle, false);
    set_shown(objBarScore, false);
    set_shown(btnReplay, false);
    set_shown(btnNext, false);
    set_shown(popup, false);
}

void UINormalWin::Init(int stars, int value) {
    numberStar = stars;
    score = value;
    // Runs before Open, so the stars and buttons of an earlier win are already hidden when the
    // panel shows.
    SetDefault();
    Open();
    // Has to come before SetScore, or it would stop the count just started.
    stop_all_routines();
    open_tween(popup);
    open_tween(objBarScore);
    set_shown(txtYourScore, true);
    SetScore(kScoreDelay);
}

void UINormalWin::SetScore(float delay) {
    if (txtScore) txtScore->set_text(format_score(0));
    start_routine(IECountScore(delay));
}

void UINormalWin::SetStar(float delay) {
    start_routine(IEShowStars(delay));
}

Routine UINormalWin::IECountScore(float delay) {
    co_await seconds(delay);
    const int64_t step = ScoreStep(score, timeCountScore);
    int64_t shown = 0;
    while (shown < score) {
        co_await physics_step();
        shown = std::clamp<int64_t>(shown + step, 0, score);
        if (txtScore) txtScore->set_text(format_score(shown));
    }
    // Writes the final value even when the loop did not run, as with a score of 0.
    if (txtScore) txtScore->set_text(format_score(score));
}

void UINormalWin::DoneOpenPopup() {
    open_tween(objTitle);
    SetStar(kFirstStarDelay);
}

Routine UINormalWin::IEShowStars(float delay) {
    co_await seconds(delay);
    // With no stars in the list the routine ends here, without the closing sound.
    if (lstStar.empty()) co_return;
    co_await seconds(kBeforeStars);
    // There are two ways out. With 2 stars won of 3, the first two open 0.6 s apart, then i = 2
    // meets the first test, waits 1.5 s and leaves. With 3 of 3, the last star takes the 1.5 s
    // wait itself and the final test leaves. With none won, only the 1.5 s wait runs.
    for (size_t i = 0;; ++i) {
        if (static_cast<int>(i) >= numberStar) {
            co_await seconds(kAfterStars);
            break;
        }
        if (i < lstStar.size() && lstStar[i]) lstStar[i]->Open();
        co_await seconds(i + 1 < lstStar.size() ? kBetweenStars : kAfterStars);
        if (i + 1 >= lstStar.size()) break;
    }
    PlaySoundDoneCountScore();
}

void UINormalWin::OnGiftBoxEnded() {
    start_routine(IEShowButtons());
}

Routine UINormalWin::IEShowButtons() {
    // The delay starts when the gift box ends, however far the count and the stars have come.
    co_await seconds(kButtonsDelay);
    open_tween(btnNext);
    set_shown(btnReplay, true);
}

}  // namespace gb
