#pragma once
// The level map as the player sees it: 121 sections of sea and islands in the ten world themes in turn, each with
// its ten level buttons on a winding path, stars, the avatar, the boss, the race flag and the cloud over the next
// world, in a scroll view dragged by the pointer and turned by the wheel.

namespace gb {

class Object;
class LevelManager;

// Builds the map under `parent` (a full-screen element of a canvas) and returns its manager, wired.
LevelManager& level_map_view(Object& parent, Object& owner);

}  // namespace gb
