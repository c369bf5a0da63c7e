/*
 * On waking, logs its object's name and becomes the shared instance, replacing an earlier one.
 */
#include "ui/forms/legacy/popup_mn.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"

namespace gb {

void Popup_mn::awake() {
    log::debug("{}", object().name());
    instance = this;
}

void Popup_mn::showPopup(Object&) {}
void Popup_mn::hidePopup(Object&) {}

void Popup_mn::testDebug() {
    // Erasing must come first, or it would delete the two scores too.
    Prefs::erase_all();
    Prefs::set_int("Score0", 1);
    Prefs::set_int("Score1", 1);
}

}  // namespace gb
