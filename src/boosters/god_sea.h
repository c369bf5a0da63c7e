#pragma once
// Poseidon, the hero that the dragon bubble summons: his act plays over the board while the bubble's own routine
// holds the level and strikes.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class ball;

class GodSea : public Component {
public:
    Ref<ball> balls;  // the dragon bubble that summoned him
    // Marks Poseidon in use, shows his mask, silences the music and plays his appearance.
    // TODO: filled in by its owner.
    virtual void Active() {}
};

}  // namespace gb
