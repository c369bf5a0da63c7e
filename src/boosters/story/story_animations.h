#pragma once
// The two skeletons of the story, which drive it by their timeline events. The boss's start raises the audio event
// and then its end; attack and endAttack raise theirs when done. Jack's start raises its end when he has walked in.
// Animation and event names are set by the view; each animation plays once.

#include <string>

#include "ui/display/setup_animation.h"

namespace gb {

class UIStory;

class BossTutorialAnimation : public SetupAnimationCanvas {
public:
    Ref<UIStory> myParent;
    std::string start, attack, endAttack;
    std::string eventStartAudio, eventEndStart, eventEndAttack, eventEndEndAttack;

    void Event(const SkeletonEvent& event) override;
    void SetStart();
    void SetAttack();
    void SetIdleAttack();
};

class AnimationJackTutorial : public SetupAnimationCanvas {
public:
    Ref<UIStory> myParent;
    std::string start, end;
    std::string eventEndStart;

    void Event(const SkeletonEvent& event) override;
    void SetStart();
    void SetEnd();
};

}  // namespace gb
