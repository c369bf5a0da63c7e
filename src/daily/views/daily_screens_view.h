#pragma once
// Where the daily screens stand in the scenes: the map holds the missions, the calendar, the free coins and the
// banner of finished goals, behind the bottom bar's buttons; the menu holds a calendar; a level holds the banner.

namespace gb {

class MapController;
class MenuControl;
class Object;
class UIMapBottom;

// `ui` carries the map's Canvas; the bar's "missions" and "freecoins" buttons open their screens.
void add_map_daily_screens(Object& ui, MapController& map, UIMapBottom& bottom);
void add_menu_daily_screens(Object& canvas, MenuControl& menu);
void add_level_daily_screens(Object& canvas);

}  // namespace gb
