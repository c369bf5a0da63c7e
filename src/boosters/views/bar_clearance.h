#pragma once
// Keeps the booster bar clear of the moves counter on the cannon. On short screens the cannon sits so low that the
// centred bar would cover the counter's foot; the bar then steps aside, to the left of the counter if it fits there,
// else to the right.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"

namespace gb {

class RectTransform;

// How far (screen pixels, + right) a bar shown at `bar` must move sideways to leave `counter` uncovered with
// `gap` pixels between them, on a screen `screen_width` pixels wide: 0 when they do not meet, or when neither side
// has room.
float bar_side_step(const Rect& bar, const Rect& counter, float screen_width, float gap);

class BarClearance : public Component {
public:
    Ref<RectTransform> counter;  // the moves counter's disc
    float home_x = 0;            // the bar's centred anchored x, canvas units

protected:
    void late_update() override;
};

}  // namespace gb
