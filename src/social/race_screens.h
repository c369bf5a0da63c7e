#pragma once
// The race offer, the race board and the race button of the map, and the duel offer.

#include "social/duel/ui_player_versus_player.h"
#include "social/race/ui_race_tournament.h"
#include "social/race/ui_race_tournament_on_map.h"
#include "social/race/ui_request_race_tournament.h"
