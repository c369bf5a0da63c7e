#pragma once
// A two-way camera zoom bound to scene controls: Zoom(true) closes in on PosZoomIn at minZoom, Zoom(false) backs
// out to PosZoomOut at maxZoom, both over `duration` seconds.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Camera;

class ZoomCamera : public Component {
public:
    Ref<Camera> myCam;
    float duration = 1;
    float minZoom = 5, maxZoom = 6.4f;  // half-heights in world units
    glm::vec3 PosZoomIn{0}, PosZoomOut{0};
    bool isZoomIn = false;
    bool isRun = false;

    void Zoom(bool zoomIn);
    void Done() { isRun = false; }

protected:
    void update() override;
};

}  // namespace gb
