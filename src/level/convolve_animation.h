#pragma once
// The vine plant's skeleton: its opening and its idle sway.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class ConvolveAnimation : public SetupAnimation {
public:
    std::string strIdle = "idle", strOpen = "open";

    // Each does nothing while its name is empty.
    void SetIdle();
    void SetOpen();
};

}  // namespace gb
