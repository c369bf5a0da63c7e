#include "daily/timer_manager.h"

#include <algorithm>

#include "daily/form_mission.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr int kPlayTimeMission = 7;
constexpr float kSecondsAMinute = 60;
// A longer frame is time spent in the background, which is not play.
constexpr float kLongestFrame = 1;
}  // namespace

void TimerManager::awake() {
    if (Instance && Instance.get() != this) {
        Object::destroy(object());
        return;
    }
    Instance = Ref<TimerManager>(*this);
    object().keep();
}

void TimerManager::on_destroy() {
    if (Instance.get() == this) Instance = {};
}

void TimerManager::update() {
    CheckMission();
}

// Every whole minute of the run counts, the sixtieth and beyond included.
void TimerManager::CheckMission() {
    countTime += std::min(Time::delta, kLongestFrame);
    minute = static_cast<int>(countTime / kSecondsAMinute);
    if (!isCanCheck || FormMission::lstGroupDailyMission.empty()) return;
    while (minute > flagPoint) {
        ++flagPoint;
        FormMission::AddMissionDaily(kPlayTimeMission, 1);
    }
}

void add_timer_manager() {
    if (!TimerManager::Instance) Object::create("TimerManager").add<TimerManager>();
}

}  // namespace gb
