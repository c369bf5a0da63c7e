#pragma once
// The reward chest. Open plays its open animation once; at the event eventOpen it chimes and has the popup reveal
// the rows, at eventEndOpen it settles into the opened loop, shows the collect button and collects by itself 3 s
// later unless the player taps first.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class Button;
class Object;
class Result_Pop;

class AnimationResult : public SetupAnimationCanvas {
public:
    static constexpr float kAutoCollectSeconds = 3;

    Ref<Result_Pop> myParent;
    std::string animIdle, animOpen, animOpened;
    std::string eventOpen, eventEndOpen;
    Ref<Button> btnGet;
    Ref<Object> objSuccess;  // the success banner, hidden as the chest collects

    void Event(const SkeletonEvent& event) override;

    virtual void Open();
    virtual void Close();
    virtual void SetIdle();
    virtual void SetOpened();
    virtual void SetOpen();

    // The automatic collect.
    void ClosePopup();
};

}  // namespace gb
