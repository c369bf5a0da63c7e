/*
 * Keeps two icon objects opposite: SetOn activates iconSelect and deactivates iconNotSelect, and
 * SetOff does the reverse.
 */
#include "ui/forms/button_on_off.h"

#include "platform/core/object.h"

namespace gb {

void ButtonOnOff::SetOn() {
    show(true);
}

void ButtonOnOff::SetOff() {
    show(false);
}

void ButtonOnOff::show(bool selected) {
    if (iconSelect) iconSelect->set_active(selected);
    if (iconNotSelect) iconNotSelect->set_active(!selected);
}

}  // namespace gb
