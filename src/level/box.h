#pragma once
// A board cell: the bubble it holds, and where it sits in the board.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Box : public Component {
public:
    // TODO: the level-board branch fills these in.
    Ref<Object> Busy() const { return busy; }
    void Busy(Ref<Object> occupant) { busy = occupant; }

private:
    Ref<Object> busy;
};

}  // namespace gb
