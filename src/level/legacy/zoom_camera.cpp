#include "level/legacy/zoom_camera.h"

#include "platform/anim/tween.h"
#include "platform/render/camera.h"

namespace gb {

void ZoomCamera::Zoom(bool zoomIn) {
    isRun = true;
    isZoomIn = zoomIn;
}

// Each running frame restarts both tweens towards the same ends, so the zoom settles where it is headed.
void ZoomCamera::update() {
    if (!isRun || !myCam) return;
    Object& eye = myCam->object();
    const glm::vec3 to = isZoomIn ? PosZoomIn : PosZoomOut;
    tween::ortho_size(eye, isZoomIn ? minZoom : maxZoom, duration, {.ease = Ease::Linear})
        .on_complete([self = Ref<ZoomCamera>(*this)] {
            if (self) self->Done();
        });
    tween::move(eye, glm::vec3(to.x, to.y, eye.position().z), duration, {.ease = Ease::Linear});
}

}  // namespace gb
