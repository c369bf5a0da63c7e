/*
 * Sizes and places the camera for tall screens in awake, then switches the top bars in start,
 * which relies on the ratio awake stored in tl.
 */
#include "level/scenery/camera_x.h"

#include <algorithm>

#include "level/mainscript.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace gb {

// Past 19.5:9 the formula alone would show less than the board's width and cut the outer bubbles.
float CameraX::OrthoSizeFor(float ratio) {
    if (ratio < kTallFrom) return 0;
    // At ratio 2 the formula's 7.3 beats the board's 7.2; at 2.2 the board's 7.92 beats 7.9.
    return std::max(7.3f + (ratio - 2) * 3, kBoardHalfWidth * ratio);
}

void CameraX::awake() {
    const glm::vec2 screen(Screen::size());
    tl = screen.x > 0 ? screen.y / screen.x : 0;
    Camera* eye = get<Camera>();
    if (!eye) eye = Camera::main();
    if (!OrthoSize || !eye || OrthoSizeFor(tl) <= 0) return;
    eye->size = OrthoSizeFor(tl);
    Object& lens = eye->object();
    const float top = tl >= kTallBarFrom ? viewTopX : viewTop;
    // Needs the new size: a top of 6.4 and size 7.3 put the camera at -0.9.
    lens.set_position(glm::vec2(lens.position().x, HeightFor(top, eye->size)));
}

void CameraX::start() {
    if (tl < kTallBarFrom) return;
    if (TopbarX) TopbarX->set_active(true);
    if (Topbar) Topbar->set_active(false);
    if (mainscript::Instance) mainscript::Instance->isIphoneX = true;
}

}  // namespace gb
