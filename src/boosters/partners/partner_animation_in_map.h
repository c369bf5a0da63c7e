#pragma once
// A partner's figure in his cage on the level map: shut in while he waits, free once rescued. The map turns a figure
// to face the way it wants with the flips and plays the open look when it opens a freed partner's cage.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class PartnerAnimationInMap : public SetupAnimationCanvas {
public:
    std::string Close;  // the caged loop; nothing plays while empty
    std::string Open;   // the freed loop

    // Each flip mirrors the figure, so a second one gives back the facing it had.
    virtual void FlipX();
    virtual void FlipY();
    virtual void SetClose();
    virtual void SetOpen();
};

}  // namespace gb
