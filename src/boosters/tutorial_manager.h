#pragma once
// A level's tutorial.

#include "platform/core/component.h"

namespace gb {

class TutorialManager : public Component {
public:
    // TODO: boosters fills these in.
    bool isBlockShoot = false;
    bool isHaveTutorial = false;
    float timeToShow = 0;
    int countCombined = 0;
    bool isHaveTable = false;  // the tutorial's first text table is showing
    void ShowTutorial() {}
};

}  // namespace gb
