#pragma once
// The scripted tutorial of a tutorial level.

#include "platform/core/component.h"

namespace gb {

class TutorialManager : public Component {
public:
    // TODO: the tutorials branch fills these in.
    bool isBlockShoot = false;    // the tutorial forbids shooting now
    bool isHaveTutorial = false;  // a tutorial runs in this level
    // Moves the level's tutorial on a step.
    void ShowTutorial() {}
};

}  // namespace gb
