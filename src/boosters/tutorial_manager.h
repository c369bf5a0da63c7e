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
    // The partner-item tutorials of levels 10, 17 and 20 count the items fired and hide the arrows pointing at them.
    // TODO: filled in by its owner (the tutorials).
    int countCombineLevel17 = 0;
    int countCombineLevel20 = 0;
    void SetArrow17LeftActive(int id, bool state) { (void)id, (void)state; }
    void SetArrow17RightActive(int id, bool state) { (void)id, (void)state; }
    void SetArrow20LeftActive(int id, bool state) { (void)id, (void)state; }
    void SetArrow20RightActive(int id, bool state) { (void)id, (void)state; }
    void SetArrow20Active(int id, bool state) { (void)id, (void)state; }
};

}  // namespace gb
