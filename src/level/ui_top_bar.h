#pragma once
// The in-level top bar: its star markers and the score bar's star marks.

#include "level/progress_bar_script.h"
#include "platform/core/component.h"

namespace gb {

class UITopBar : public Component {
public:
    // TODO: level-flow fills these in.
    virtual void SetStar(int numberStar) { (void)numberStar; }
    // The score bar hands over its width; the marks are then placed.
    virtual void SetLocalPosition(float width) {
        (void)width;
        if (ProgressBarScript::Instance) ProgressBarScript::Instance->SetPositionStar();
    }
};

}  // namespace gb
