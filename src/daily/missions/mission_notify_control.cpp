/*
 * Turns the pending slots into a visible banner: update shows the panel of the finished kind and
 * restarts "Open", whose end starts "Close", whose end hides everything.
 */
#include "daily/missions/mission_notify_control.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
void write(const Ref<Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}
}  // namespace

void MissionNotifyControl::update() {
    if (achieFinish.isFinish) {
        // Cleared as it is taken, so one finished goal opens the banner once rather than on every
        // update.
        achieFinish.isFinish = false;
        set_shown(PopupNotify, true);
        set_shown(objDaily, false);
        set_shown(objAchie, true);
        write(txtDetailAchie, achieFinish.detail);
        write(txtTitleAchie, achieFinish.title);
        if (myAnim) myAnim->restart("Open");
    }
    if (dailyMissionFinish.isFinish) {
        dailyMissionFinish.isFinish = false;
        set_shown(PopupNotify, true);
        set_shown(objAchie, false);
        set_shown(objDaily, true);
        write(txtTitleDaily, dailyMissionFinish.title);
        if (myAnim) myAnim->restart("Open");
    }
}

// An "Open" that ends starts "Close" again, so a second goal finished while the banner shows keeps it in view.
void MissionNotifyControl::OnOpenEnd() {
    if (myAnim) myAnim->restart("Close");
}

// The panels are hidden with the popup, so the next goal has to show both again.
void MissionNotifyControl::OnCloseEnd() {
    set_shown(objAchie, false);
    set_shown(objDaily, false);
    set_shown(PopupNotify, false);
}

}  // namespace gb
