#include "level/scenery/camera_x.h"

#include "level/mainscript.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace gb {

float CameraX::OrthoSizeFor(float ratio) {
    return ratio >= kTallFrom ? 7.3f + (ratio - 2) * 3 : 0;
}

void CameraX::awake() {
    const glm::vec2 screen(Screen::size());
    tl = screen.x > 0 ? screen.y / screen.x : 0;
    Camera* eye = get<Camera>();
    if (!eye) eye = Camera::main();
    if (OrthoSize && eye && OrthoSizeFor(tl) > 0) eye->size = OrthoSizeFor(tl);
}

void CameraX::start() {
    if (tl < kTallBarFrom) return;
    if (TopbarX) TopbarX->set_active(true);
    if (Topbar) Topbar->set_active(false);
    if (mainscript::Instance) mainscript::Instance->isIphoneX = true;
}

}  // namespace gb
