/*
 * Init hides the parts, shows the panel and starts the score count, while the stars wait for the
 * end of the body's opening tween, reported through _DoneOpenPopup. The end of the stars, not of
 * the count, calls DoneCountScore, which brings up the buttons and the gift box. Init stops the
 * form's routines first, so a repeated call does not leave two counts writing the same text.
 */
#include "map/level_screens/ui_gift_box_win.h"

#include <algorithm>

#include "level/score_text.h"
#include "map/level_screens/star.h"
#include "map/level_screens/ui_normal_win.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"

namespace gb {

void UIGiftBoxWin::Open() {
    isOpened = true;
    object().set_active(true);
}

void UIGiftBoxWin::Close() {
    isOpened = false;
    object().set_active(false);
}

void UIGiftBoxWin::Init(int stars, int value) {
    numberStar = stars;
    score = value;
    // Closing a star also cancels a chime left over from an earlier showing.
    for (const auto& star : lstStar)
        if (star) star->Close();
    for (const auto& part : {txtYourScore}) set_shown(part, false);
    for (const auto& part : {objTitle, objBarScore, btnReplay, btnNext, popup, objGiftBox}) set_shown(part, false);
    Open();
    stop_all_routines();
    open_tween(popup);
    open_tween(objBarScore);
    set_shown(txtYourScore, true);
    start_routine(IECountScore());
}

Routine UIGiftBoxWin::IECountScore() {
    co_await seconds(kScoreDelay);
    // A score of 1010 over 2 s gives 1010 / 40 = 25.25, so a step of 25.
    const int64_t step = UINormalWin::ScoreStep(score, timeCountScore);
    for (int64_t shown = 0; shown < score;) {
        co_await physics_step();
        // The clamp makes the last step land on the score: for 1010, 40 steps reach 1000 and the
        // next stops at 1010, not 1025.
        shown = std::clamp<int64_t>(shown + step, 0, score);
        if (txtScore) txtScore->set_text(format_score(shown));
    }
}

void UIGiftBoxWin::_DoneOpenPopup() {
    open_tween(objTitle);
    start_routine(IEShowStars());
}

Routine UIGiftBoxWin::IEShowStars() {
    co_await seconds(kFirstStar);
    // Bounded by the star count and by the list. An empty slot still takes its second, so three
    // stars in a full list end 0.5 + 3 x 1 = 3.5 s after the title opens.
    for (int i = 0; i < numberStar && static_cast<size_t>(i) < lstStar.size(); ++i) {
        if (lstStar[static_cast<size_t>(i)]) lstStar[static_cast<size_t>(i)]->Open();
        co_await seconds(kBetweenStars);
    }
    DoneCountScore();
}

void UIGiftBoxWin::DoneCountScore() {
    PlaySound(doneCountScoreClip);
    set_shown(btnReplay, true);
    open_tween(btnNext);
    open_tween(objGiftBox);
    set_shown(btnOpenGiftBox, true);
    if (animationGiftBox) animationGiftBox->SetIdle();
}

void UIGiftBoxWin::_OpenVideoAdsClick() {
    PlaySound(clipBtnClick);
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kRewardVideo);
}

void UIGiftBoxWin::WatchVideoAdsSuccessful() {
    if (animationGiftBox) animationGiftBox->SetOpened();
    // With the button gone, the opened box no longer offers the video.
    set_shown(btnOpenGiftBox, false);
}

}  // namespace gb
