#pragma once
// Stretches the sprite on its object over the main camera's whole view, each axis on its own, at the start step.
// It assumes the sprite is authored at scale 1.

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace gb {

class SpriteRenderer;

class ScaleBackground : public Component {
public:
    Ref<SpriteRenderer> mySpriteRender;
    glm::vec3 temScale{1};

protected:
    void start() override;
};

}  // namespace gb
