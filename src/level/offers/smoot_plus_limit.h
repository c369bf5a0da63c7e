#pragma once
// The moves icon of the plus-move and minus-move bubbles: it flies from the pop to the object tagged "arrow" and
// adds its moves there (takes them when limitmovePlus is 0 or less), then shrinks away. An icon that arrives
// outside Playing and WaitForItem changes nothing.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gb {

class SmootPlusLimit : public Component {
public:
    static constexpr float kDelay = 0.3f, kFlight = 0.8f, kShrink = 0.5f, kScale = 1.5f;
    int limitmovePlus = 2;
    std::vector<Ref<Object>> Boxs;  // the shooter slots found at its arrival

    void endmove();
    void changeLimitball(bool bo);  // bo: the icon adds moves; else it takes them
    void delay();

protected:
    void start() override;
};

// The slots refill for granted moves only in Playing; moves that arrived in WaitForItem refill them once the level
// is back in Playing (nothing when it was won or lost meanwhile). Runs on the level controller.
Routine RefillWhenPlaying();

}  // namespace gb
