#pragma once
// The map's left column below the overview and costumes buttons: the timed pack's button with its countdown, the
// all-packs button and the VIP offer button. The column also gates the top bar's lives counters and the daily
// video-gift button, which other views build.

namespace gb {

class MapController;
class Object;
class UILeftMap;
class UIPack;

// `side` is the map's column of round buttons. Roles start with "UILeftMap/".
UILeftMap& left_map_view(Object& side, MapController& map, UIPack& pack);
// Makes the daily video-gift button ("Map/videogifts", under ui) the column's: it opens the gifts through
// UILeftMap::_WatchVideoOnDayClick and shows from the second level on. Called once that button is built.
void route_video_gifts_button(Object& ui, MapController& map);

}  // namespace gb
