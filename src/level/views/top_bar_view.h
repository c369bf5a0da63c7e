#pragma once
// The level's top bar: the targets freed of the goal, the score above the star bar, under the pause button; a
// twin for tall screens that the camera fit switches to. Also the moves counter that sits on the cannon.

namespace gb {

class GamePlay;
class mainscript;
class Object;

// The camera carries the fit that picks one of the two bars.
void build_top_bar(mainscript& main, Object& camera);
// Sets main.txtMoves; the counter follows the object `cannon`.
void build_moves_counter(Object& canvas, mainscript& main, const char* cannon);

}  // namespace gb
