/*
 * Gives the game its current local time and the calendar values derived from it. All of them go
 * through GetNow, so the saved clock choice also decides which day the daily features see.
 */
#include "platform/system/clock.h"

#include <chrono>

#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
std::chrono::year_month_day today() {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(VariableSystem::GetNow())};
}
}  // namespace

LocalTime VariableSystem::GetNow() {
    return UseCheatTime() ? Clock::trusted_local_now() : Clock::device_local_now();
}

int VariableSystem::DayOfYear() {
    using namespace std::chrono;
    const auto date = today();
    // Both dates are midnights, so the difference is whole days: 1 February is 31 days after 1
    // January and gives 32.
    return (local_days{date} - local_days{date.year() / January / 1}).count() + 1;
}

int VariableSystem::GetDay() {
    return static_cast<int>(static_cast<unsigned>(today().day()));
}

std::chrono::weekday VariableSystem::GetDayOfWeek() {
    return std::chrono::weekday{std::chrono::local_days{today()}};
}

bool VariableSystem::UseCheatTime() {
    return Prefs::get_int(KeyData::keyUseCheatTime, 1) > 0;
}

void VariableSystem::UseCheatTime(bool value) {
    Prefs::set_int(KeyData::keyUseCheatTime, value ? 1 : 0);
}

}  // namespace gb
