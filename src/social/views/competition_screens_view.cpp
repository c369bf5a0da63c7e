/*
 * Builds the competition widgets and stores them in the map's fields; the race board comes before
 * the left column's button, which needs it, and without a left column just the button is left out.
 */
#include "social/views/competition_screens_view.h"

#include "map/map_controller.h"
#include "platform/core/object.h"
#include "shop/ui_left_map.h"
#include "social/duel/views/duel_offer_view.h"
#include "social/race/views/race_views.h"
#include "social/race_screens.h"

namespace gb {

void add_map_competition_screens(Object& ui, MapController& map) {
    map.UIPVP = duel_offer_view(ui);
    map.UIRequestRaceTournament = race_offer_view(ui);
    UIRaceTournament& board = race_board_view(ui);
    map.UIRaceTournament = board;
    if (map.UILeft) {
        map.UILeft->UIRaceTournamentOnMap = race_button_view(map.UILeft->object(), board);
        map.UILeft->InitRaceTournamentOnMap();
    }
}

}  // namespace gb
