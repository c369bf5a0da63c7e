#pragma once
// The daily challenge scene's controller; present only while that scene runs.

#include "platform/core/component.h"

namespace gb {

class DailyChallengeMain : public Component {
public:
    // TODO: the daily-rewards branch fills this in.
    static inline Ref<DailyChallengeMain> Instance;
    // The challenge's result after a win.
    // TODO: the daily-rewards branch fills this in.
    virtual void WinGame() {}
};

}  // namespace gb
