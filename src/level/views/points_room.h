#pragma once
// Plain points make room for a bonus beside them. Each frame a plain points text that a bonus text (a freed kitten's
// gold points) would cover steps out of the bonus's way, by a short move that keeps its letters on the canvas,
// easing there rather than jumping, and back once the bonus has faded; a neighbour moved less goes round. Sits on the
// text's root, whose first child is the label, and moves only the label on the root; the root's KeepOnCanvas keeps the
// letters as they stand without that step. Canvas units.

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

// The letters of a floating text on its canvas.
struct LetterBox {
    glm::vec2 centre{0}, half{0};
};

// Where the centre of `plain` goes to keep `gap` clear of `bonus`: out along one axis, past either side, keeping it
// inside the area (as keep_inside places it), down or up before sideways unless sideways is far shorter; its own
// centre when the two do not meet, or when no such move exists.
glm::vec2 clear_of(LetterBox plain, LetterBox bonus, float gap, glm::vec2 area, float top = 0);

class PointsRoom : public Component {
public:
    float gap = 6;       // kept between the letters of a bonus and of a neighbour
    float speed = 1500;  // at which a neighbour steps aside, a second

    // The label's step aside on the root, in the root's units.
    glm::vec2 offset() const { return m_offset; }

protected:
    void on_enable() override;
    void late_update() override;

private:
    glm::vec2 m_offset{0};
    float m_step = 0;  // how far the bonuses alone move it this frame
};

}  // namespace gb
