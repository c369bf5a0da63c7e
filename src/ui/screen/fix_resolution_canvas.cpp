/*
 * Turns an aspect into a class, the class into the canvas's blend, and keeps class and ratio text
 * in statics that outlive the component.
 */
#include "ui/screen/fix_resolution_canvas.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "ui/screen/screen_class.h"

namespace gb {

void FixResolutionCanvas::awake() {
    current = this;
    setWindowAspectRatio();
}

float FixResolutionCanvas::blend(int screen_class) const {
    // In class order, 1 to 6, so screen_class must lie in that range; class 3 reads the 16:10
    // factor.
    const float by_class[kScreenClasses] = {WitdhOrHeightFactor43,  WitdhOrHeightFactor32,  WitdhOrHeightFactor1610,
                                            WitdhOrHeightFactor169, WitdhOrHeightFactor189, WitdhOrHeightFactor199};
    return by_class[screen_class - 1];
}

void FixResolutionCanvas::setWindowAspectRatio() {
    // The screen's own aspect stands in when no camera is set.
    const float aspect = MainCam ? MainCam->aspect() : Screen::aspect();
    indexScreen = screen_class(aspect);
    if (auto* canvas = get<Canvas>()) canvas->match = blend(indexScreen);
    s_index = indexScreen;
    s_ratio = screenRatio;
    log::debug("screenRatio: {}--index: {}", aspect, indexScreen);
}

int FixResolutionCanvas::screen_class_now() {
    // Classes start at 1, so 0 means that no canvas has been fitted yet.
    return s_index > 0 ? s_index : screen_class(Screen::aspect());
}

bool FixResolutionCanvas::CheckLongDisplay() const {
    return is_long_screen(indexScreen);
}

}  // namespace gb
