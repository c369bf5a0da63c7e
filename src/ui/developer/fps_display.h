#pragma once
// The frame-rate counter at the top left: the frame time, smoothed a tenth of the way to each new frame's, in
// milliseconds and frames a second. It shows only while enabled.

#include "platform/core/component.h"

namespace gb {

class Text;

class FPSDisplay : public Component {
public:
    static constexpr float kSmoothing = 0.1f;

    Ref<Text> label;
    float deltaTime = 0;  // seconds

protected:
    void on_enable() override;
    void on_disable() override;
    void update() override;
};

}  // namespace gb
