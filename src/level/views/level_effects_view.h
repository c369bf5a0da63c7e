#pragma once
// The effects of the level that others start by name: the partner colours, the dragon and the crate at the cannon,
// the loaded bubble's glow, the boosters' show effects and the glow along the bottom.

namespace gb {

class Object;

void build_level_effects(Object& catapult);

}  // namespace gb
