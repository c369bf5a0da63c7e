/*
 * Shows two kinds of notice, each reached through a static `instance` set in awake. The banner
 * runs as a chain of timers: ShowNotify waits, SlideIn writes the title and moves it down,
 * SlideOut moves it back. The rank notice has no timers: RankUp and RankDown each set every part
 * that the other changes, so they can follow one another in either order.
 */
#include "map/legacy/old_notices.h"

#include <string>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/pages/legacy/popupcontroller.h"

namespace gb {

namespace {
constexpr float kFirstDelay = 0.1f;
constexpr Color kGreen{0, 1, 32.0f / 255, 1};
constexpr Color kGrey{227.0f / 255, 227.0f / 255, 227.0f / 255, 1};
constexpr int kNewSize = 130, kOldSize = 80, kRaisedOldSize = 110;

void write(const Ref<Text>& text, int value, int size, Color color) {
    if (!text) return;
    text->set_text(std::to_string(value));
    text->font_size = size;
    text->set_color(color);
}
}  // namespace

void PopupNotify::awake() {
    instance = Ref<PopupNotify>(*this);
}

void PopupNotify::ShowNotify() {
    after(kFirstDelay, &PopupNotify::SlideIn);
}

void PopupNotify::SlideIn() {
    if (txtTitle) txtTitle->set_text(id != 0 ? "ACHIEVEMENT COMPLETED" : "DAILY MISSION COMPLETED");
    SlideTo(kShownAt);
    // Counted from the start of the slide: of the 4 seconds, 0.5 go into moving and 3.5 are left
    // at rest.
    after(kShownSeconds, &PopupNotify::SlideOut);
}

void PopupNotify::SlideOut() {
    SlideTo(kHiddenAt);
}

void PopupNotify::SlideTo(glm::vec2 at) {
    if (!rectMove) return;
    // Starts from where the banner is now, not from a fixed end, so it does not jump when called
    // halfway. The Ref is checked at each step, as the rect may go before the tween ends.
    tween::value(object(), rectMove->anchored_position(), at, kSlideSeconds, [rect = rectMove](glm::vec2 p) {
        if (rect) rect->set_anchored_position(p);
    });
}

void NotifyRank::awake() {
    instance = Ref<NotifyRank>(*this);
}

void NotifyRank::GoLb() {
    if (popUpController) popUpController->ShowPage("HudLeaderBroad");
    object().set_active(false);
}

void NotifyRank::RankUp() {
    write(txtYourRank, rankCurrent, kNewSize, kGreen);
    // Loops without end; RankDown kills it on the same object.
    if (txtYourRank) tween::punch_scale(txtYourRank->object(), {0.2f, 0.2f}, 1, {}, {.loops = -1});
    write(txtOldRank, rankData, kOldSize, Color::white());
    for (const Ref<Object>& shown : {imgArrowUp, txtNew, txtTitleUp, objEffect}) set_shown(shown, true);
    set_shown(imgArrowDown, false);
    set_shown(txtTitleDown, false);
    if (imgLight) imgLight->set_color(Color::white());
}

// The two texts trade roles here: txtYourRank shows the stored rank, small and white, and
// txtOldRank the current one, larger and green. In RankUp the current rank stands in txtYourRank.
void NotifyRank::RankDown() {
    write(txtYourRank, rankData, kOldSize, Color::white());
    if (txtYourRank) tween::kill(txtYourRank->object());
    write(txtOldRank, rankCurrent, kRaisedOldSize, kGreen);
    set_shown(imgArrowDown, true);
    set_shown(txtTitleDown, true);
    for (const Ref<Object>& hidden : {imgArrowUp, txtNew, txtTitleUp, objEffect}) set_shown(hidden, false);
    if (imgLight) imgLight->set_color(kGrey);
}

}  // namespace gb
