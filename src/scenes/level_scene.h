#pragma once
// The level scene "gameNew": camera, walls, borders, catch triggers, the shooter slots, the aim lines, the cannon
// character, the level controller and the state holder, wired together for a 9:16 design screen.

#include <string_view>

namespace gb {

class Scene;

inline constexpr const char* kLevelScene = "gameNew";

// The physics layers of the level and which of them touch.
void set_level_layers();
void add_level_scene();
// Builds the level scene's objects into the scene being built; the daily challenge's scene is this and its own.
void build_level_scene(Scene& scene);
// Tells the pictures that a scene built around the level's reads first, so that they decode ahead of its build.
void expect_level_pictures(std::string_view scene);
// Starts decoding the pictures that the level scene of that level will read, while the player looks at the popup
// that leads to it.
void read_level_ahead(int level);

}  // namespace gb
