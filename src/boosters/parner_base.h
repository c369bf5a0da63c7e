#pragma once
// A partner hero's act on the board: he puts his item on the loaded bubble, posts "ShowBackItem" and hands play
// back. One per partner in the level scene, held by GamePlay.

#include "platform/core/component.h"

namespace gb {

class ParnerBase : public Component {
public:
    // TODO: filled in by its owner (the partner heroes).
    virtual void Active() {}
};

}  // namespace gb
