#pragma once
// The level's interface: the moves counter, the pause button, the ready-go banner, the out-of-moves warning with
// the ten-moves button, and the swap press area over the next bubble.

namespace gb {

class GamePlay;
class Object;
class mainscript;

// The interface canvas, which the level's screens share.
Object& build_level_hud(GamePlay& play, mainscript& main);

}  // namespace gb
