#pragma once
// Dresses the hero in the player's saved skin when he first shows.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class JackSkinDelivered : public SetupAnimationCanvas {
public:
    std::string normalSkin, noelSkin;

    virtual void SetJackSkin();

protected:
    void start() override;
};

}  // namespace gb
