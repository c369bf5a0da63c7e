#pragma once
// The pack and booster-panel screens of a scene, made and handed to its controller: on the map the pack popup, the
// special offer, the all-packs screen, both booster panels and the left column; in a level the pack popup, the
// special offer and both booster panels.

namespace gb {

class GamePlay;
class MapController;
class Object;

// `ui` carries a Canvas; `side` is the map's column of round buttons.
void add_map_pack_screens(Object& ui, Object& side, MapController& map);
void add_level_pack_screens(Object& canvas, GamePlay& play);

}  // namespace gb
