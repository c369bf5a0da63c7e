#pragma once
// The flying "+N" of the level-start offer: 0.7 s after it appears it flies to the moves counter in 0.3 s, adds
// its moves there and goes.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gb {

class Text;

class EffectMoreBall : public Component {
public:
    static constexpr float kWait = 0.7f, kFlight = 0.3f;
    glm::vec2 posMoveDir{0};  // the anchored position it flies to
    int valueGift = 0;
    Ref<Text> txtGift;

    void SetTextGift();

protected:
    void start() override { start_routine(Fly()); }

private:
    Routine Fly();
};

}  // namespace gb
