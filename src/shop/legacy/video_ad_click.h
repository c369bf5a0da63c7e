#pragma once
// A rewarded-video button whose cool-down (time_reset minutes) starts at the click, watched or not. EnableTimeLeft
// dims it and shows the time text while it cools down; Enable_dis hides it then. Refreshed when enabled and when
// the app comes back; the time text shows the minutes and seconds left at that refresh.
// No screen carries one.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Text;

class VideoAdClick : public Component {
public:
    static constexpr float kDimmedAlpha = 0.5f;

    bool EnableTimeLeft = false, Enable_dis = false;
    Ref<Object> btn_video;  // with a CanvasGroup
    Ref<Object> time_text;  // with a Text
    std::string key;
    int time_reset = 0;        // minutes
    double CountdowTime = -1;  // seconds left; negative once over

    void adClick(int rewardId);
    void InitTimeleft();
    void Initdisable();

protected:
    void on_enable() override;
    void on_application_pause(bool paused) override;

private:
    void Refresh();
};

}  // namespace gb
