#pragma once
// The black square's fade over the board (the death-bubble freeze): a round hole closes in, holds, and opens out
// again before the square hides. Fill amounts run from -0.3 (open) to 1.

#include "platform/core/component.h"

namespace gb {

class CircleCover;

class SquareScript : public Component {
public:
    static constexpr float kStartFill = -0.3f;
    static constexpr float kSpreadFill = 0.1f;
    static constexpr float kSpreadDelay = 0.1f, kSpreadSeconds = 1.2f, kDisableSeconds = 3.0f;

    float fillAmount = kStartFill;
    Ref<CircleCover> _circleFade;

    void Spread();
    void UpdateFillAmount(float amount);
    void Disable();
    void Hide();

protected:
    void on_enable() override;

private:
    void Close();
};

}  // namespace gb
