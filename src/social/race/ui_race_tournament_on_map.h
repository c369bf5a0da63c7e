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

    // Back from the background the countdown reads its saved end again, so the button agrees with the board and
    // a race that ended meanwhile is over at once.
    void on_application_pause(bool paused) override;
};

}  // namespace gb
