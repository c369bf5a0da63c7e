#pragma once
// A bubble's two colliders in their two uses. On the board both are triggers (circle 0.22, box 0.6 x 0.45): board
// bubbles sense a shot without stopping it. In the air the circle shrinks to a solid 0.05 that bounces off walls and
// bouncers while staying on its aim ray, and the box (0.5 x 0.4) senses the board.

namespace gb {

class Object;

// Adds the colliders the object lacks, then shapes them.
void shape_as_board(Object& bubble);
void shape_as_shot(Object& bubble);

}  // namespace gb
