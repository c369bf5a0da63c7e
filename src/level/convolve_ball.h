#pragma once
// The behaviour on a vine plant's visual: the plant opens when it becomes this kind, then idles.

#include "platform/core/component.h"

namespace gb {

class ConvolveAnimation;

class ConvolveBall : public Component {
public:
    static constexpr float kOpenSeconds = 0.5f;

    Ref<ConvolveAnimation> myAnimation;

    // Plays the opening, then idles; nothing while the object is inactive or without an animation.
    void Open();
    // Removes the plant's visual (its object leaves the bubble at once and is destroyed).
    void DestroyThis();

protected:
    void awake() override;
};

}  // namespace gb
