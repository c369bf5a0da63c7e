#pragma once
// The banner that slides in when a goal is finished, on the map and in a level. The counters fill the two
// pending slots; the banner shows the achievement first and then the mission, through its tweens "Open" and
// "Close".

#include <string>

#include "platform/core/component.h"

namespace gb {

class Text;
class TweenSet;

struct AchieFinish {
    bool isFinish = false;
    std::string title, detail;
};
struct DailyMissionFinish {
    bool isFinish = false;
    std::string title;
};

class MissionNotifyControl : public Component {
public:
    static inline AchieFinish achieFinish;
    static inline DailyMissionFinish dailyMissionFinish;

    Ref<Object> PopupNotify, objAchie, objDaily;
    Ref<Text> txtDetailAchie, txtTitleAchie, txtTitleDaily;
    Ref<TweenSet> myAnim;

    // The view wires these to the ends of the tweens.
    void OnOpenEnd();
    void OnCloseEnd();

protected:
    void update() override;
};

}  // namespace gb
