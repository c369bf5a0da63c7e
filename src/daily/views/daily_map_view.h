#pragma once
// The daily screens of the map: the challenge's offer and button, the prize wheels with their chooser and button,
// and the watch-video gift boxes with their button, handed to the map controller.

namespace gb {

class Object;
class MapController;

void add_daily_map_screens(Object& ui, MapController& map);

}  // namespace gb
