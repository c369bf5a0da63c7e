#pragma once
// The story's speech bar: it grows in under Jack, types the three opening lines with the typewriter, lets the Go
// button complete the line being typed, and shrinks away once the last line's pause is over, handing back to the
// story. Showing its object hides the Go button and clears isGoGamePlay.

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class RunningText;
class Text;
class UIStory;

class PopupConversationJack : public Component {
public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.3f;

    Ref<Object> Bar;
    Ref<Object> btnGo;
    Ref<UIStory> myParent;
    Ref<Text> txtNotify;
    float timeDelayRunText = 3;
    Ref<RunningText> runningText;
    bool isGoClick = false;
    bool isGoGamePlay = false;
    std::vector<std::string> lstString;

    virtual void OnBar();
    virtual void OffBar();
    virtual void _GoClick();
    void DoneOnBar();
    void GetListString();
    void DoneOffBar();

protected:
    void awake() override;
    void on_enable() override;
    void update() override;
};

}  // namespace gb
