#pragma once
// The level's booster bar under the shooter and its booster shop popup, wired to the level controller.

namespace gb {

class BoostShop;
class GamePlay;
class mainscript;
class Object;

// canvas: the level screens' canvas, which holds the shop popup.
void build_booster_bar(GamePlay& play, mainscript& main, Object& canvas);
// The shop popup alone, hidden, on canvas.
BoostShop& add_booster_shop(Object& canvas);
void build_booster_shop(GamePlay& play, Object& canvas);

}  // namespace gb
