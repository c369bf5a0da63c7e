/*
 * Makes the latest instance current, then classifies its own camera's aspect, or the screen's when
 * no camera is set.
 */
#include "ui/screen/set_aspect_ratio.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "ui/screen/screen_class.h"

namespace gb {

void SetAspectRatio::awake() {
    current = this;
    setWindowAspectRatio();
}

int SetAspectRatio::setWindowAspectRatio() {
    indexScreen = screen_class(cam ? cam->aspect() : Screen::aspect());
    return indexScreen;
}

}  // namespace gb
