#pragma once
// One button of the map's bottom bar. Open scales it in with an overshoot and moves it out to `target`; Close
// shrinks it back to `origin`. Positions are anchored positions in design pixels; times are seconds. Different
// delays per button make the row fan out one button after the other.

#include <glm/vec2.hpp>

#include "platform/anim/tween.h"
#include "platform/core/component.h"

namespace gb {

class RectTransform;

class ButtonBottom : public Component {
public:
    float scale = 0.8f;
    float delayOpen = 0;
    float durationScaleOn = 0.5f;
    glm::vec2 target{0, 0};
    float durationMoveTarget = 0.2f;
    float delayMoveTarget = 0;
    float scaleOff = 0;
    float delayClose = 0;
    float durationScaleOff = 0.3f;
    glm::vec2 origin{0, 0};
    float durationMoveOrigin = 0.2f;
    float delayMoveOrigin = 0;
    Ref<RectTransform> myRect;  // its own, taken at creation

    virtual void Open();
    virtual void Close();

protected:
    void awake() override;

private:
    void MoveTo(glm::vec2 to, float seconds, TweenOptions options);

    Tween m_move;  // of the anchored position, which no other tween replaces
};

}  // namespace gb
