#pragma once
// The map's left column below the overview and costumes buttons: the timed pack's button with its countdown, the
// all-packs button and the VIP offer button.

namespace gb {

class MapController;
class Object;
class UILeftMap;
class UIPack;

// `side` is the map's column of round buttons. Roles start with "UILeftMap/".
UILeftMap& left_map_view(Object& side, MapController& map, UIPack& pack);

}  // namespace gb
