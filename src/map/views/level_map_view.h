#pragma once
// The level map as the player sees it: 121 sections of sea and islands in the ten world themes in turn, each with
// its ten level buttons on a winding path, stars, the avatar, the boss, the race flag and the cloud over the next
// world, in a scroll view dragged by the pointer and turned by the wheel.

#include <string>

namespace gb {

class Object;
class LevelManager;

inline constexpr int kMapWorlds = 121;

// The picture of a world's section in its theme, as "sea" or "island_low".
std::string map_section_picture(int world, const char* part);

// Builds the map under `parent` (a full-screen element of a canvas) and returns its manager, wired.
LevelManager& level_map_view(Object& parent, Object& owner);

}  // namespace gb
