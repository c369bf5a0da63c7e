#pragma once
// A subscription purchase test kept from development: it buys purchase item 34; no scene places it.

#include <string>

#include "platform/core/component.h"

namespace gb {

class TestSub : public Component {
public:
    static constexpr int kSubscriptionItem = 34;

    std::string RewardSub;

    void BuySub();
    void GetSubInfor() {}
    void ProcessSubReward() {}
};

}  // namespace gb
