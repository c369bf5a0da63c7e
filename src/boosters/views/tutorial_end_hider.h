#pragma once
// Hides the whole tutorial overlay while the level stands won or lost, so that no hint strip, hand or arrow of a
// lesson still running shows over the win screen or the out-of-moves offer. The runner goes on underneath; the
// overlay comes back if play resumes (bought moves). Sits on the tutorial canvas, beside a CanvasGroup.

#include "platform/core/component.h"

namespace gb {

enum class GameState;

// Whether the tutorial may show in this level state.
bool tutorial_visible_in(GameState state);

class TutorialEndHider : public Component {
protected:
    void late_update() override;
};

}  // namespace gb
