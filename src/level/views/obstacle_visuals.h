#pragma once
// The animated looks of the obstacle kinds: dark clouds, masks, dice, plants, vines, target cats and cannons are
// skeletons on the kind's visual, with the behaviour that plays them. Also the pooled balloon burst.

#include <string_view>

namespace gb {

class Object;
class mainscript;

inline constexpr std::string_view kBalloonDieTemplate = "Level/BalloonDie";
inline constexpr std::string_view kColourChangeTemplate = "Level/ColourChange";
inline constexpr std::string_view kMalSwitchTemplate = "Level/MalSwitch";
inline constexpr std::string_view kVineBreakTemplate = "Level/VineBreak";

// Builds the visual of an animated kind on root and answers true; false leaves the kind to its picture.
bool build_obstacle_visual(Object& root, int kind);
// The effect templates the obstacles spawn, and the level controller's references to them.
void add_obstacle_effects(mainscript& level);

}  // namespace gb
