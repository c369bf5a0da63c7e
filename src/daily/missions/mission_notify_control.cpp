#include "daily/missions/mission_notify_control.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
void show(const Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
void write(const Ref<Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}
}  // namespace

void MissionNotifyControl::update() {
    if (achieFinish.isFinish) {
        achieFinish.isFinish = false;
        show(PopupNotify, true);
        show(objDaily, false);
        show(objAchie, true);
        write(txtDetailAchie, achieFinish.detail);
        write(txtTitleAchie, achieFinish.title);
        if (myAnim) myAnim->restart("Open");
    }
    if (dailyMissionFinish.isFinish) {
        dailyMissionFinish.isFinish = false;
        show(PopupNotify, true);
        show(objAchie, false);
        show(objDaily, true);
        write(txtTitleDaily, dailyMissionFinish.title);
        if (myAnim) myAnim->restart("Open");
    }
}

// An "Open" that ends starts "Close" again, so a second goal finished while the banner shows keeps it in view.
void MissionNotifyControl::OnOpenEnd() {
    if (myAnim) myAnim->restart("Close");
}

void MissionNotifyControl::OnCloseEnd() {
    show(objAchie, false);
    show(objDaily, false);
    show(PopupNotify, false);
}

}  // namespace gb
