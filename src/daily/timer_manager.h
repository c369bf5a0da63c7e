#pragma once
// The play-time counter of the daily missions.

namespace gb {

class TimerManager {
public:
    // Minutes played count only once the menu's start step has run.
    // TODO: daily rewards fills this in.
    static inline bool isCanCheck = false;
};

}  // namespace gb
