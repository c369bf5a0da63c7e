#pragma once
// The island scene "YourIsland": the island and its buildings under their camera, the top bar, the popups, the first
// visit's guide and the covers.

namespace gb {

void add_island_scene();

}  // namespace gb
