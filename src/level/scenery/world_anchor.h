#pragma once
// Keeps an interface element over a point of the world (an object plus an offset in world units), so that it
// stays on what it labels whatever the screen's shape. The element is anchored at its canvas's centre. On an
// object without a rectangle it follows the point in the world. With no target at all, the point is `offset` itself.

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

protected:
    void late_update() override;
};

}  // namespace gb
