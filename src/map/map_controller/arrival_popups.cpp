// The arrival's popups in their order: daily challenge, spend-pack offer, then by day the login calendar or the
// race offer, race standings, duel offer and pre-level popup.

#include "daily/form_daily_reward.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "map/ui_connect_facebook.h"
#include "platform/prefs/prefs.h"
#include "shop/ui_left_map.h"
#include "shop/ui_pack.h"
#include "social/race_screens.h"

namespace gb {

namespace {
constexpr std::string_view kPrevDay = "keyPrevDay";

template <class T>
bool is_open(const Ref<T>& form) {
    // An unset screen counts as closed, so callers need no null check of their own.
    return form && form->isOpened;
}

bool pvp_due() {
    auto managers = GameManagers::Instance();
    return managers && managers->CheckOpenPVPOnMap();
}
}  // namespace

bool MapController::AnyArrivalPopupOpen() const {
    return is_open(UIPack) || is_open(formpackSpecial);
}

void MapController::OpenWhenLoaded() {
    // Nothing opens until the level manager reports its first showing done and no level is being
    // shown.
    if (!levelManager || !levelManager->CheckLevelShowedFirst() || levelManager->IsShowingLevel()) return;
    if (VariableSystem::LevelMax() > 1) {
        OpenWhenLevelGreater1();
        return;
    }
    // A player still on level 1 skips the challenge, offers and calendar and goes straight to the
    // pre-level popup.
    if (!VariableSystem::isWinningMatch && !AnyArrivalPopupOpen() && formPopupPlay)
        formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
}

void MapController::OpenWhenLevelGreater1() {
    InitDailyChallenge();
    if (formpackSpecial) formpackSpecial->Init();
    // The has test keeps a missing key from being taken for a stored day. If the stored day is 45
    // and today is 45, the calendar is skipped and the arrival goes on to the race and pre-level
    // steps.
    if (Prefs::has(kPrevDay) && Prefs::get_int(kPrevDay) == VariableSystem::DayOfYear()) {
        OpenFBConnected();
        return;
    }
    // Checked after the special pack's Init, which may have opened it; the calendar must not come
    // up on top of a pack.
    if (!AnyArrivalPopupOpen() && formDailyReward) formDailyReward->Init();
}

void MapController::OpenFBConnected() {
    if (UILeft) UILeft->InitPack();
    if (UIRequestRaceTournament) UIRequestRaceTournament->Init();
    // Comes after InitPack and the race offer, so a pack opened just above ends the arrival here,
    // as does a match just won.
    if (VariableSystem::isWinningMatch || is_open(UIPack)) return;
    // A race or duel screen that the scene lacks is passed over, so the arrival still ends in the pre-level popup.
    if (UIRaceTournament && VariableSystem::RaceTournament() > 0) {
        const auto race = GameManagers::Instance()->GetRaceTournament(VariableSystem::RaceTournament());
        UIRaceTournament->Init(race.time, race.targetLevel);
    } else if (UIPVP && pvp_due()) {
        UIPVP->Init();
    } else if (!is_open(formpackSpecial) && formPopupPlay) {
        formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    }
}

void MapController::OpenNotPack() {
    OpenFBConnected();
}

// The late variant opens exactly one screen after the left-hand pack. Here the race offer is part
// of the choice and shuts out the rest, whereas OpenFBConnected calls its Init and then carries
// on.
void MapController::OpenWhenLoadedOpenLevel() {
    if (UILeft) UILeft->InitPack();
    if (UIRequestRaceTournament && CheckBeginLevelRaceTournament()) {
        UIRequestRaceTournament->Init();
    } else if (UIRaceTournament && VariableSystem::RaceTournament() > 0) {
        const auto race = GameManagers::Instance()->GetRaceTournament(VariableSystem::RaceTournament());
        UIRaceTournament->Init(race.time, race.targetLevel);
    } else if (UIPVP && pvp_due()) {
        UIPVP->Init();
    } else if (formPopupPlay) {
        formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    }
}

// May write as well as test. With a stored begin level of 30 and LevelMax 25, the answer is
// whether levelCurrent is 30. With 20 stored, the list is searched; a race beginning at 30 while
// levelCurrent is 30 gets stored, so the next call answers from the first test.
bool MapController::CheckBeginLevelRaceTournament() {
    const int begin = VariableSystem::BeginLevelRaceTournament();
    const int highest = VariableSystem::LevelMax();
    if (begin >= highest) return begin == VariableSystem::levelCurrent;
    auto managers = GameManagers::Instance();
    if (!managers) return false;
    for (const auto& race : managers->lstRaceTournament) {
        if (race.beginLevel >= highest && race.beginLevel == VariableSystem::levelCurrent) {
            VariableSystem::BeginLevelRaceTournament(race.beginLevel);
            return true;
        }
    }
    return false;
}

void MapController::AfterWalk() {
    if (is_open(formDailyReward) || is_open(UIPack) || is_open(UIConnectFacebook) || isSaidPopupOpened) return;
    // On a level where a race begins, the standings give way to the pre-level popup even though a
    // race id is set.
    if (UIRaceTournament && VariableSystem::RaceTournament() > 0 && !CheckBeginLevelRaceTournament()) {
        const auto race = GameManagers::Instance()->GetRaceTournament(VariableSystem::RaceTournament());
        UIRaceTournament->Init(race.time, race.targetLevel);
    } else if (formPopupPlay) {
        formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    }
}

}  // namespace gb
