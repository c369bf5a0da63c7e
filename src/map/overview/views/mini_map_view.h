#pragma once
// The world overview: a scrolling column of world cards in a popup, over a black cover that fades it in and out.

namespace gb {

class FormMiniMap;
class Object;

// levelMapContent: the level map's scrolling content, which choosing a world moves; may be null.
FormMiniMap& mini_map_view(Object& canvas, Object* levelMapContent);
// The map's button that opens it, at the map's left edge below the top bar.
void mini_map_button(Object& bar, FormMiniMap& form);

}  // namespace gb
