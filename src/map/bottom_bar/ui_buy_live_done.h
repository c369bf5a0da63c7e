#pragma once
// The heart fly-in after a life is bought or watched for: a heart with "+N" pops up at the middle of the screen
// and flies, shrinking, to the lives counter; the effect hides when it lands. Times are seconds.

#include "platform/core/component.h"

namespace gb {

class Text;

class UIBuyLiveDone : public Component {
public:
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kLandScale = 0.5f;

    Ref<Object> transTarget;  // the lives counter
    Ref<Object> objHeart;
    Ref<Text> txtNumber;
    float moveDuration = 1;

    virtual void Init(int number);

private:
    void FlyToTarget();
};

}  // namespace gb
