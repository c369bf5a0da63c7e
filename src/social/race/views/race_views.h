#pragma once
// The race's screens on the map. Roles start with "UIRequestRaceTournament/", "UIRaceTournament/" and
// "UILeftMap/race".

namespace gb {

class Object;
class UIRaceTournament;
class UIRaceTournamentOnMap;
class UIRequestRaceTournament;

UIRequestRaceTournament& race_offer_view(Object& canvas);
UIRaceTournament& race_board_view(Object& canvas);
// The race button, in the map's column of round buttons.
UIRaceTournamentOnMap& race_button_view(Object& column, UIRaceTournament& board);

}  // namespace gb
