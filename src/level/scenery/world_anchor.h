#pragma once
// Keeps an interface element over a point of the world (an object plus an offset in world units), so that it
// stays on what it labels whatever the screen's shape. The element is anchored at its canvas's centre. On an
// object without a rectangle it follows the point in the world. With no target at all, the point is `offset` itself.
// With keepInside set, the element slides back onto the screen while its point lies near an edge, so that a label of
// a building at the side of the view reads whole.

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class WorldAnchor : public Component {
public:
    Ref<Object> target;
    std::string targetName;  // looked up when target is empty: the scene may still be building when it is set
    glm::vec2 offset{0};
    Ref<Object> canvas;  // the screen canvas the element lies on
    // The size (canvas units) around the point to keep inside the canvas; 0 on an axis keeps nothing on it. The
    // element moves at most that far from its point, so that it leaves with a building that is out of sight.
    glm::vec2 keepInside{0};

    // How far an area of that size centred at `at` must move to lie inside a canvas of that size centred at the
    // origin, at most the area's own size on each axis.
    static glm::vec2 ShiftInside(glm::vec2 at, glm::vec2 keep, glm::vec2 canvasSize);

protected:
    void late_update() override;
};

}  // namespace gb
