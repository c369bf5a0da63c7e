#include "social/views/competition_screens_view.h"

#include "map/map_controller.h"
#include "platform/core/object.h"
#include "social/duel/ui_player_versus_player.h"
#include "social/duel/views/duel_offer_view.h"

namespace gb {

void add_map_competition_screens(Object& ui, MapController& map) {
    map.UIPVP = duel_offer_view(ui);
}

}  // namespace gb
