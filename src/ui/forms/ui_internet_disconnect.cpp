/*
 * Shows the popup at once and leaves its motion to the tween set, so closing by the OK button
 * takes effect only when the "Close" tweens end.
 */
#include "ui/forms/ui_internet_disconnect.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

void UIInternetDisconnect::Open() {
    object().set_active(true);
}

void UIInternetDisconnect::Close() {
    object().set_active(false);
}

void UIInternetDisconnect::Init(std::string description) {
    // The object is made active before its tweens restart.
    Open();
    if (txtDescription) txtDescription->set_text(std::move(description));
    if (popup) popup->restart("Open");
}

void UIInternetDisconnect::_OKClick() {
    PlaySound(clipBtnClick);
    if (popup) popup->restart("Close");
}

}  // namespace gb
