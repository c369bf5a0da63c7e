#pragma once
// A free partner item's flight, each time its object is enabled: it overshoots into place, waits, chimes and puts
// itself back, deactivating its parent. No scene of the game enables one.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class effectGiftItem : public Component {
public:
    static constexpr float kDelay = 0.5f, kFlightSeconds = 1.0f, kBeforeChime = 0.5f, kAfterChime = 1.5f;

    glm::vec2 posTarget{0};  // local destination
    glm::vec2 posStart{0};   // local start, taken at each enable

    void endmove();

protected:
    void on_enable() override;

private:
    Routine IEEndMove();
};

}  // namespace gb
