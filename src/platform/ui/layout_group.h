#pragma once
// Arranges the active children of an element in a row, a column or a grid, from the top left, with padding,
// spacing and an alignment of the whole block. It can size the children across (control) and grow the element to
// fit what it holds (fit), as a scroll view's content does. Runs in the loop's layout stage, deepest first, or at
// once through rebuild().

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/alignment.h"

namespace gb {

class LayoutGroup : public Component {
public:
    enum class Kind { Horizontal, Vertical, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Kind kind = Kind::Vertical;
    Padding padding;
    float spacing = 0;  // row and column
    glm::vec2 grid_spacing{0, 0};
    glm::vec2 cell_size{100, 100};  // grid
    int columns = 0;                // grid: 0 for as many as the width holds
    Align child_alignment = Align::UpperLeft;
    bool control_child_width = false, control_child_height = false;
    bool expand_children = false;  // along the row or column, share the free space
    bool fit_width = false, fit_height = false;

    void rebuild();
    static void layout_all();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void line(int axis);
    void grid();
};

}  // namespace gb
