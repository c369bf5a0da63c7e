#pragma once
// A board cell: the bubble it holds, and where it sits in the board.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Box : public Component {
public:
    // TODO: the level-play branch fills these in.
    Ref<Object> busy;  // the held bubble, or none
    float offset = 0;  // horizontal offset of the cell's row; above 0 for the shifted rows
    int col = 0;
    int row = 0;

    Ref<Object> Busy() const { return busy; }
    // Records the occupant (none frees the cell) and, unless it is not to be sorted, links the bubble back to this
    // cell and fits its collider.
    void set_Busy(Ref<Object> bubble);
};

}  // namespace gb
