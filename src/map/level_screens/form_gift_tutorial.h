#pragma once
// The one-time tutorial gift after a level's first win, also the island mini game's reward screen.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: the level-screens branch fills this in.
class FormGiftTutorial : public FormBase {
public:
    int indexItems = 0;  // which gift
    // Shows the mini game's reward, then returns to the island.
    void OpenMiniGameYourIsland(int index, int number) {
        (void)index, (void)number;
        Open();
    }
};

}  // namespace gb
