#pragma once
// The menu's logo: the title drops in once, then the light shows and the logo bobs for ever. The animation side
// is LogoAnimation, on the logo's skeleton; either its end event or DoneStart ends the drop.

#include "platform/core/component.h"
#include "ui/display/setup_animation.h"

namespace gb {

class LogoAnimation;

class MenuLogo : public Component {
public:
    Ref<Object> objLight, LogoAndroid, LogoIOS;
    Ref<LogoAnimation> anim;

    void DoneStart();

protected:
    void start() override;
};

class LogoAnimation : public SetupAnimationCanvas {
public:
    Ref<MenuLogo> myParent;
    std::string idle = "idle", start = "start", eventEndStart = "end_start";

    void Event(const SkeletonEvent& event) override;
    void SetIdle();
    void SetStart();
};

}  // namespace gb
