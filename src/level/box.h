#pragma once
// One board cell: where it stands (row, column, the half-cell shift of odd rows) and the bubble in it.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Box : public Component {
public:
    float offset = 0;  // 0 on even rows, 0.3 on odd rows
    int col = 0;
    int row = 0;

    Ref<Object> Busy() const { return busy; }
    // Also links a bubble back to this cell, unless it keeps out of sorting, and lowers the board's deepest row.
    void Busy(Ref<Object> occupant);

private:
    Ref<Object> busy;
};

}  // namespace gb
