#pragma once
// The level's booster bar under the shooter and its booster shop popup, wired to the level controller.

namespace gb {

class GamePlay;
class mainscript;
class Object;

// canvas: the level screens' canvas, which holds the shop popup.
void build_booster_bar(GamePlay& play, mainscript& main, Object& canvas);

}  // namespace gb
