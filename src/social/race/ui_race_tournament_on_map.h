#pragma once
// The race button of the map's left column, shown while a race is joined, with the race's countdown. A press opens
// the board; the countdown's end tells the board that the race is over.

#include "data/design/race_tournament.h"
#include "ui/forms/form_base.h"

namespace gb {

class CountDownTimes;
class UIRaceTournament;

class UIRaceTournamentOnMap : public FormBase {
public:
    Ref<gb::UIRaceTournament> UIRaceTournament;
    Ref<CountDownTimes> countDown;
    RaceTournament raceTournament;

    void Open() override;
    void Close() override;
    virtual void Init(bool resetTime);
    virtual void ResetCountDownTime();
    virtual void _DoneCountDown();
    virtual void _RaceTournamentCLick();
};

}  // namespace gb
