#pragma once
// A picture effect of the ready-go sequence: shows its first picture with a sound and particles; the end of its
// animation (Stop) requests the Tutorial state.

#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class PreTutorial : public Component {
public:
    std::vector<SpriteRef> pictures;
    void Stop();

protected:
    void start() override;
};

}  // namespace gb
