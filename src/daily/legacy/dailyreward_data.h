#pragma once
// The older random daily tasks of the day.

#include <vector>

#include "platform/core/component.h"

namespace gb {

// TODO: filled in by its owner.
struct DailyReward {
    int Id = 0, IsReveal = 0, IsClaim = 0;
};

// TODO: filled in by its owner.
class DailyrewardData : public Component {
public:
    static inline Ref<DailyrewardData> instance;
    std::vector<DailyReward> lst;
};

}  // namespace gb
