#pragma once
// A bubble's two colliders in their two uses. On the board both are triggers (circle 0.22, box 0.6 x 0.45): board
// bubbles sense a shot without stopping it. In the air the circle shrinks to a solid 0.05 that bounces off walls and
// bouncers while staying on its aim ray, and the box (0.5 x 0.4) senses the board.

namespace gb {

class Object;

// The width of the aim: the aim lock and the aim line sweep a circle this wide, so that neither slips through the
// 0.16 between two neighbours' circles, which the shot itself cannot pass. It is kept well inside the reach of the
// shot's box (0.25 beside a board bubble's box), so that a shot always meets the bubble that its aim found.
inline constexpr float kShotReach = 0.1f;

// Adds the colliders the object lacks, then shapes them.
void shape_as_board(Object& bubble);
void shape_as_shot(Object& bubble);

}  // namespace gb
