#pragma once
// The world behind the board: the theme's sky and sea, the deck under the cannon, a whale at the horizon, and the
// camera's fit to the screen. The theme follows the world the level lies in.

#include <string_view>

namespace gb {

class Object;

// The theme of the world that holds a level: "beach" for levels 1 to 10, "reef" for 11 to 20, ...
std::string_view world_theme(int level);
void build_level_scenery(Object& camera);

}  // namespace gb
