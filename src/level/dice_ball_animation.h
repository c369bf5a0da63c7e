#pragma once
// The dice's skeleton: idling, and the spin of a roll.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class DiceBallAnimation : public SetupAnimation {
public:
    std::string strIdle = "idle", strRun = "run";

    // Each does nothing while its name is empty.
    void Idle();
    void SetRun();
};

}  // namespace gb
