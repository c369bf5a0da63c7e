#pragma once
// The map scene, "MapNew" (also loaded as "mapNew"): the level map under its top bar of lives and coins.

namespace gb {

void add_map_scene();

}  // namespace gb
