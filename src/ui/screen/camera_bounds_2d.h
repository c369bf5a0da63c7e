#pragma once
// The limits that keep a camera inside an area centred on this object (shifted by offset, scaleBound wide and
// high), so that it never shows anything outside. An area smaller than the view gives a range whose lowest end
// lies above its highest; the caller's clamp decides. Computed once per Initialize: a zoom needs a new call.

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class Camera;

class CameraBounds2D : public Component {
public:
    glm::vec2 scaleBound{1, 1};  // world units
    glm::vec2 offset{0, 0};
    glm::vec2 maxXlimit{0, 0};  // lowest and highest camera x
    glm::vec2 maxYlimit{0, 0};
    Ref<Camera> _camera;

    void Initialize(Camera& camera);
    void CalculateBounds();
};

}  // namespace gb
