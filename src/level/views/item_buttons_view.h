#pragma once
// The four partner item buttons beside the shooter (their gauges, glow and tap), the short flights that carry a
// fired item to the shooter, the whirlpool and the effects that drain the gauges. The buttons start hidden; the
// ready-go step shows those the level uses.

namespace gb {

class GamePlay;
class mainscript;

void build_item_buttons(GamePlay& play, mainscript& main);

}  // namespace gb
