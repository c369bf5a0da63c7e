#pragma once
// The vines' skeleton: their growth and their idle sway.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class VinesAnimation : public SetupAnimation {
public:
    std::string strIdle = "idle", strOpen = "open";

    // Each does nothing while its name is empty.
    void SetIdle();
    void SetOpen();
};

}  // namespace gb
