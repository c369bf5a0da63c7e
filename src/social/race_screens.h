#pragma once
// The race offer, the race standings and the duel offer of the map.

#include "social/duel/ui_player_versus_player.h"
#include "ui/forms/form_base.h"

namespace gb {

class UIRequestRaceTournament : public FormBase {
public:
    // TODO: social fills this in.
    virtual void Init() {}
};

class UIRaceTournament : public FormBase {
public:
    // TODO: social fills this in.
    virtual void Init(int time, int targetLevel) { (void)time, (void)targetLevel; }
};

// The race button of the map's left column.
class UIRaceTournamentOnMap : public FormBase {
public:
    // TODO: filled in by its owner
    virtual void Init(bool isOnGame) { (void)isOnGame; }
};

}  // namespace gb
