#pragma once
// The persistent content manager: downloadable content, design tables and the reminders built on them.
// TODO: the design-tables branch fills this in.

#include <vector>

#include "data/design/times.h"
#include "platform/core/component.h"

namespace gb {

// A duel of the duel table.
struct PVP {};

class GameManagers : public Component {
public:
    static inline Ref<GameManagers> instance;
    // Reschedules the reminder that the lives are full again.
    void HeartLocalPush() {}
    // Duels, one per level that has one; a saved done flag per entry, position for position.
    std::vector<PVP> lstPVP;

    // Seconds per unit: Hours 3600, Minutes 60, Day 86400, Month 2592000, Year 31536000, any other 1.
    static float GetTimeFactor(Times unit) {
        switch (unit) {
            case Times::Hours: return 3600;
            case Times::Minutes: return 60;
            case Times::Day: return 86400;
            case Times::Month: return 2592000;
            case Times::Year: return 31536000;
            default: return 1;
        }
    }
    // The product in single precision, widened.
    static double TimeConvertToSeconds(float amount, Times unit) { return GetTimeFactor(unit) * amount; }
};

}  // namespace gb
