#pragma once
// The level's top bar: the targets freed of the goal, the score above the star bar, under the pause button; a
// twin for tall screens that the camera fit switches to. Also the moves counter that sits on the cannon.

namespace gb {

class GamePlay;
class mainscript;
class Object;

// Canvas units under the screen's top edge that the bar covers, the tall screens' bar included.
constexpr float kTopBarReach = 140;

// The camera carries the fit that picks one of the two bars.
void build_top_bar(mainscript& main, Object& camera);
// Sets main.txtMoves; the counter follows the object `cannon`.
void build_moves_counter(Object& canvas, mainscript& main, const char* cannon);

}  // namespace gb
