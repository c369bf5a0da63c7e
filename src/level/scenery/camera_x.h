#pragma once
// The level camera's fit to tall screens: from a height-to-width ratio of 1.8 the camera shows more of the world
// above and below, never less than the board's width, and from 2 the tall top bar replaces the normal one.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class CameraX : public Component {
public:
    static constexpr float kTallFrom = 1.8f, kTallBarFrom = 2.0f;
    static constexpr float kBoardHalfWidth = 3.6f;  // world units from the middle to a wall's inner face

    bool OrthoSize = true;
    Ref<Object> TopbarX, Topbar;
    float tl = 0;  // screen height over width

    // The camera's half-height for a ratio, or 0 when the scene's own size stands.
    static float OrthoSizeFor(float ratio);

protected:
    void awake() override;
    void start() override;
};

}  // namespace gb
