/*
 * Shows one calendar slot in one of three looks, all set through show_with.
 */
#include "daily/calendar/day_daily_gift.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"

namespace gb {

void DayDailyGift::Open() {
    object().set_active(true);
}

void DayDailyGift::Close() {
    object().set_active(false);
}

// Both marks are set on each call, so nothing of the previous look remains. The slot is made
// active before its pop-in animation restarts.
void DayDailyGift::show_with(bool selected, bool claimed) {
    Open();
    SetSelectedActive(selected);
    SetClaimedActive(claimed);
    ResetAnim();
}

void DayDailyGift::NotClaimed() {
    show_with(false, false);
}
void DayDailyGift::Selected() {
    show_with(true, false);
}
void DayDailyGift::Claimed() {
    show_with(false, true);
}

void DayDailyGift::ResetAnim() {
    if (popup) popup->restart("Open");
}

void DayDailyGift::SetSelectedActive(bool active) {
    if (objSelected) objSelected->set_active(active);
}

void DayDailyGift::SetClaimedActive(bool active) {
    if (objClaimed) objClaimed->set_active(active);
}

}  // namespace gb
