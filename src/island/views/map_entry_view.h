#pragma once
// The island's side of the map: the padlock and glow on the map's island button, the first-visit hint with its
// unlock animation, and the download popup of the island pictures.

namespace gb {

class Object;
class MapController;
class UIYourIsland;

// `ui` is the map's interface element; `entry` the island button's component from the bottom bar.
void island_entry_view(Object& ui, MapController& map, UIYourIsland& entry);

}  // namespace gb
