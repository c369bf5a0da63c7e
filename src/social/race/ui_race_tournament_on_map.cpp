/*
 * Keeps the map's race button and its countdown in step with the saved race. Init loads the race,
 * shows the button, starts the countdown and ends it at once if the race is already over. Both the
 * countdown's end and a press are handed on to the board.
 */
#include "social/race/ui_race_tournament_on_map.h"

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "social/race/ui_race_tournament.h"
#include "ui/timers/count_down_times.h"

namespace gb {

void UIRaceTournamentOnMap::Open() {
    object().set_active(true);
}

void UIRaceTournamentOnMap::Close() {
    object().set_active(false);
}

void UIRaceTournamentOnMap::Init(bool resetTime) {
    auto managers = GameManagers::Instance();
    if (VariableSystem::RaceTournament() <= 0 || !managers) return;
    raceTournament = managers->GetRaceTournament(VariableSystem::RaceTournament());
    Open();
    if (countDown) {
        countDown->SetKeyName(0, VariableSystem::KeyTimeRaceTournament());
        countDown->SetInitTime(0, static_cast<float>(raceTournament.time), Times::None);
        countDown->Init(true);
        // Wanted for a newly joined race; the return from the background passes false, so the time
        // already used still counts.
        if (resetTime) ResetCountDownTime();
    }
    const bool ended =
        VariableSystem::LevelMax() >= raceTournament.targetLevel || VariableSystem::IsDoneRaceTournament();
    // Comes after the countdown's setup and any reset, so that neither restarts a race that has
    // ended.
    if (ended && countDown) countDown->SetDone(0);
}

void UIRaceTournamentOnMap::ResetCountDownTime() {
    if (countDown) countDown->ResetAllTime(0);
}

void UIRaceTournamentOnMap::_DoneCountDown() {
    // Once the reward is claimed the saved number is 0, and a late countdown end is ignored.
    if (VariableSystem::RaceTournament() <= 0) return;
    log::info("==========================> DONE COUNT DOWN RACE!!!");
    if (countDown) countDown->SetDone(0);
    if (UIRaceTournament) UIRaceTournament->_DoneCountDown();
}

void UIRaceTournamentOnMap::on_application_pause(bool paused) {
    if (!paused && object().active_in_hierarchy()) Init(false);
}

void UIRaceTournamentOnMap::_RaceTournamentCLick() {
    PlaySound(clipBtnClick);
    // The board gets the time and target held since the last Init, so that must have loaded the
    // race first.
    if (UIRaceTournament) UIRaceTournament->Init(raceTournament.time, raceTournament.targetLevel);
}

}  // namespace gb
