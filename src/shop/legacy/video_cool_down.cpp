/*
 * Stores the end of a cool-down as text in the preferences and measures the time left against
 * VariableSystem's clock.
 */
#include "shop/legacy/video_cool_down.h"

#include <chrono>

#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/system/culture.h"

namespace gb::video_cool_down {

namespace {
constexpr std::chrono::hours kLongAgo{48};

LocalTime saved_or_reset(const std::string& key) {
    const LocalTime now = VariableSystem::GetNow();
    if (auto saved = culture::parse_date_time(Prefs::get_text(key))) return *saved;
    // Only text that is there but can't be read is worth a warning; a key never saved is the
    // normal first use and is reset silently.
    if (Prefs::has(key) && !Prefs::get_text(key).empty()) log::warn("{}: unreadable cool-down time, reset", key);
    const LocalTime free_since = now - kLongAgo;
    Prefs::set_text(key, culture::format_date_time(free_since));
    return free_since;
}
}  // namespace

double SecondsLeft(const std::string& key) {
    const LocalTime until = saved_or_reset(key);
    return std::chrono::duration<double>(until - VariableSystem::GetNow()).count();
}

// Replaces any earlier end time instead of adding to it: 5 minutes make SecondsLeft return about
// 300 straight afterwards.
void Start(const std::string& key, int minutes) {
    Prefs::set_text(key, culture::format_date_time(VariableSystem::GetNow() + std::chrono::minutes(minutes)));
}

}  // namespace gb::video_cool_down
