// The daily challenge's button and its day: one challenge a day, the very first made without its popup.

#include "daily/ui_daily_challenge.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr std::string_view kChallengeDay = "DailyChallengeDayOfYear";
constexpr float kReplayOverlaySeconds = 1.5f;

void pick_challenge() {
    if (auto managers = GameManagers::Instance()) {
        // The old challenge's variables are cleared before the new one is chosen; the other order
        // would wipe the new choice. Without the managers nothing is picked.
        managers->ResetVariableDailyChallenge();
        managers->SetDailyChallenge();
    }
}
}  // namespace

// Below level 23 nothing happens. From there on, the first visit makes a challenge quietly, a
// visit on a new day makes one with its popup, and a repeat visit the same day only brings the
// button back, provided a challenge is set (a negative value means none).
void MapController::InitDailyChallenge() {
    if (VariableSystem::LevelMax() < kFirstChallengeLevel) return;
    if (!VariableSystem::FirstCreateDailyChallenge()) {
        SetFirstCreateDailyChallenge();
    } else if (Prefs::get_int(kChallengeDay, -1) != VariableSystem::DayOfYear()) {
        log::debug("===============> NEW DAY");
        CreateDailyChallenge();
    } else if (VariableSystem::DailyChallenge() >= 0) {
        SetButtonDailyChallenge(true);
    }
}

void MapController::SetFirstCreateDailyChallenge() {
    // Storing today's day makes a second InitDailyChallenge today take the repeat branch instead
    // of creating another challenge.
    Prefs::set_int(kChallengeDay, VariableSystem::DayOfYear());
    VariableSystem::FirstCreateDailyChallenge(true);
    pick_challenge();
    SetButtonDailyChallenge(true);
}

void MapController::CreateDailyChallenge() {
    Prefs::set_int(kChallengeDay, VariableSystem::DayOfYear());
    // Picked before the popup's Init, so that the popup starts with today's challenge and not
    // yesterday's.
    pick_challenge();
    if (uiDailyChallenge) uiDailyChallenge->Init();
    SetButtonDailyChallenge(true);
}

void MapController::_DailyChallengeClick() {
    PlaySoundClick();
    if (!VariableSystem::DailyChallengeReplay()) {
        if (uiDailyChallenge) uiDailyChallenge->Init();
        return;
    }
    // A replay shows the loading overlay for 1.5 seconds first; the routine takes it down before
    // the popup opens.
    SetFakeLoadingActive(true);
    start_routine(IEOpenChallengeLater());
}

Routine MapController::IEOpenChallengeLater() {
    co_await gb::seconds(kReplayOverlaySeconds);
    SetFakeLoadingActive(false);
    if (uiDailyChallenge) uiDailyChallenge->Init();
}

void MapController::DailyChallengeReviewIOS(int level) {
    if (level <= 1) return;
    // Does not look at kFirstChallengeLevel: any level from 2 up gets through.
    // CreateDailyChallenge already opens the popup and shows the button, hence the early return.
    if (VariableSystem::DailyChallenge() < 0) {
        CreateDailyChallenge();
        return;
    }
    if (uiDailyChallenge) uiDailyChallenge->Init();
    SetButtonDailyChallenge(true);
}

}  // namespace gb
