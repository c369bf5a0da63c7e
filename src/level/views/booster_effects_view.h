#pragma once
// What the in-level boosters show: the crate over the third shooter slot, the glow at the catapult, the dark square
// of a Poseidon bubble, the pooled freeze and lightning effects, and the swap's tap target. Call once the board and
// the HUD are built.

namespace gb {

class GamePlay;
class mainscript;

void build_booster_effects(GamePlay& play, mainscript& main);

}  // namespace gb
