/*
 * Records a cell's occupant and, for a bubble without notSorting, links it back to the cell,
 * raises the level's maxRow if needed and sets up its collider.
 */
#include "level/box.h"

#include "bubble/ball.h"
#include "level/mainscript.h"

namespace gb {

void Box::Busy(Ref<Object> occupant) {
    if (ball* bubble = occupant ? occupant->get<ball>() : nullptr; bubble && !bubble->notSorting) {
        bubble->mesh = object();
        if (mainscript* level = mainscript::Instance.get(); level && row >= level->maxRow) level->maxRow = row;
        bubble->SetupCollider();
    }
    busy = occupant;
}

}  // namespace gb
