#pragma once
// Tells the first start of each day (device local time), kept for scenes. On creation it clears the advert click
// counter "NumclickAd" on a new day.

#include <string_view>

#include "platform/core/component.h"

namespace gb {

class DetectFistTime : public Component {
public:
    static constexpr const char* kLastDayKey = "lastday";
    static constexpr const char* kClickCountKey = "NumclickAd";

    void ResetNewDay();
    void detectFistStart() {}
    // True the first time it is asked each day for this key.
    bool detectFistStarttoday(std::string_view str);

protected:
    void awake() override { ResetNewDay(); }
};

}  // namespace gb
