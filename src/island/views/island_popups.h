#pragma once
// What the island's popups share: the motion of their frame and the "Close" that hides them at its end.

#include <string>

#include "ui/kit/popup.h"

namespace gb {

class TweenSet;

// "Open" grows the frame with an overshoot, "Close" shrinks it and then hides the popup.
TweenSet& popup_tweens(const kit::PopupParts& parts);
// The same for a panel that is shown and hidden by its own object.
TweenSet& panel_tweens(Object& panel);

}  // namespace gb
