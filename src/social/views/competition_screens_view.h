#pragma once
// The map's competitions: the duel offer, the race offer, the race board and the race button of the left column.

namespace gb {

class MapController;
class Object;

void add_map_competition_screens(Object& ui, MapController& map);

}  // namespace gb
