#pragma once
// Keeps a floating text wholly on its canvas: a points text over a bubble at the board's edge would otherwise hang
// half off the screen, and one over the top row would rise over the score. Sits on the text's root, whose first child
// is the scaled label.

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

// The centre nearest to `centre` at which a box of half size `half` lies inside an area of size `area` centred on
// the origin (canvas units), below a band `top` high along its top edge; a box wider than the area is centred on it.
glm::vec2 keep_inside(glm::vec2 centre, glm::vec2 half, glm::vec2 area, float top = 0);

class KeepOnCanvas : public Component {
public:
    float top = 0;  // canvas units under the canvas's top edge kept clear: the level's top bar

protected:
    void late_update() override;
};

// Keeps a panel's own rectangle, scaled, inside its parent's, `margin` canvas units in from each edge: a hint placed
// for a tall screen would otherwise run off the top of a short one.
class KeepInsideParent : public Component {
public:
    float margin = 0;

protected:
    void late_update() override;
};

}  // namespace gb
