// The moments at which reminders would be due. They are logged; nothing is scheduled from here.

#include <chrono>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/system/culture.h"

namespace gb {

namespace {
// One life comes back in this time.
constexpr std::chrono::minutes kLifeRefill{15};
// Race reminders this long before the race ends.
constexpr int kRaceFirstReminder = 30, kRaceSecondReminder = 15;

std::string In(std::chrono::minutes from_now) {
    return culture::format_date_time(VariableSystem::GetNow() + from_now);
}
}  // namespace

void GameManagers::HeartLocalPush() {
    const int heart = VariableSystem::Heart();
    const int missing = VariableSystem::maxOfHeart - heart;
    log::info("================>Heart current={}/Heart push={}", heart, missing);
    if (missing > 0) log::info("TIME HEART PUSH===========>{}", In(kLifeRefill * missing));
}

void GameManagers::CancelHeartLocalPush() {}  // nothing was scheduled, so nothing to cancel

void GameManagers::LuckyWheelPush() {
    log::info("TIME LUCKY PUSH=============>{}", In(std::chrono::hours{24}));
}

void GameManagers::CancelLuckyPush() {}  // nothing was scheduled, so nothing to cancel

void GameManagers::RaceTournamentPush(int hours) {
    const int first = hours * 60 - kRaceFirstReminder;
    const int second = hours * 60 - kRaceSecondReminder;
    log::info("======>TIME RACE={}/step1={}/step2={}", hours, first, second);
    if (first > 0) log::info("RACE 1 PUSH========>{}", In(std::chrono::minutes{first}));
    if (second > 0) log::info("RACE 2 PUSH========>{}", In(std::chrono::minutes{second}));
}

void GameManagers::CancelRaceTournamentPush() {}  // nothing was scheduled, so nothing to cancel

void GameManagers::LastWeekPush() {
    const auto today = VariableSystem::GetDayOfWeek();
    const bool scheduled = VariableSystem::IsLastWeekPush();
    if (today == std::chrono::Saturday && scheduled) VariableSystem::IsLastWeekPush(false);
    if (today == std::chrono::Monday && !scheduled) {
        CancelLastWeekPush();
        VariableSystem::IsLastWeekPush(true);
    }
}

void GameManagers::CancelLastWeekPush() {
    VariableSystem::IsLastWeekPush(false);
}

}  // namespace gb
