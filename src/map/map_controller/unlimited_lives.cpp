// The unlimited-lives countdown of the map: the saved end time is the truth, the countdown follows it.

#include <cmath>

#include <fmt/format.h>

#include "data/key_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
constexpr int kMinutesPerDay = 1440;
constexpr auto kPastPeriod = std::chrono::days(2);

void show(Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
}  // namespace

void MapController::CheckUnlimitTime() {
    const LocalTime now = VariableSystem::GetNow();
    // A missing or unreadable end time means that the period is over.
    auto end = saved::GetDate(KeyData::keyUnlimitedTime);
    if (!end) {
        end = now - kPastPeriod;
        saved::SetDate(KeyData::keyUnlimitedTime, *end);
    }
    log::debug("keyLimitTime: {}", Prefs::get_text(KeyData::keyUnlimitedTime));
    steptime = now - *end;
    countdowntime = -static_cast<float>(std::chrono::duration_cast<std::chrono::seconds>(steptime).count());
    log::debug("timeCountdown: {}", countdowntime);
    const bool running = countdowntime > 0;
    // Cleared here too, so that a period that ended during a level does not keep lives free.
    VariableSystem::isLimitedTime = running;
    show(lifeNormal, !running);
    show(lifeUnlimitTime, running);
}

std::string MapController::FormatUnlimitTime(float left) {
    const int total_minutes = static_cast<int>(left / 60);
    const int d = total_minutes / kMinutesPerDay;
    const int h = static_cast<int>(left / 3600) % 24;
    const int m = total_minutes % 60;
    const int s = static_cast<int>(left) % 60;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", h, m, s);
    return total_minutes < kMinutesPerDay ? clock : fmt::format("{} Day {}", d, clock);
}

void MapController::TickUnlimitTime(float delta) {
    if (countdowntime > 0) {
        countdowntime -= delta;
        const float left = std::max(countdowntime, 0.0f);
        const int total_minutes = static_cast<int>(left / 60);
        day = total_minutes / kMinutesPerDay;
        hour = static_cast<int>(left / 3600) % 24;
        minutes = total_minutes % 60;
        seconds = static_cast<int>(left) % 60;
        if (txtUnlimitTime) txtUnlimitTime->set_text(FormatUnlimitTime(left));
        return;
    }
    if (lifeNormal && !lifeNormal->active_self()) {
        VariableSystem::isLimitedTime = false;
        show(lifeNormal, true);
        show(lifeUnlimitTime, false);
    }
}

}  // namespace gb
