#pragma once
// The persistent content manager: the design tables and the rules around them.
// TODO: design-tables fills this in; so far only the time units that countdowns are written in.

#include "data/design/times.h"

namespace gb {

class GameManagers {
public:
    // Seconds per unit: Hours 3600, Minutes 60, Day 86400, Month 2592000, Year 31536000, any other 1.
    // TODO: design-tables fills this in.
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
    // TODO: design-tables fills this in.
    static double TimeConvertToSeconds(float amount, Times unit) { return GetTimeFactor(unit) * amount; }
};

}  // namespace gb
