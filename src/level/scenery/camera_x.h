#pragma once
// The level camera's fit to tall screens: from a height-to-width ratio of 1.8 the camera shows more of the world,
// never less than the board's width, and from 2 the tall top bar replaces the normal one. The view's top edge stays
// where 16:9 has it, just above the board's top row (higher by the tall bar's extra height), so that the board hangs
// right under the bar and the extra height goes to the deck below the cannon, not to a band of sky.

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
    // World heights of the view's top edge under the normal and under the tall top bar.
    float viewTop = 6.4f, viewTopX = 6.4f;

    // The camera's half-height for a ratio, or 0 when the scene's own size stands.
    static float OrthoSizeFor(float ratio);
    // The camera's height that puts the view's top edge at top.
    static float HeightFor(float top, float orthoSize) { return top - orthoSize; }

protected:
    void awake() override;
    void start() override;
};

}  // namespace gb
