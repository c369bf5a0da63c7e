#pragma once
// Popups fitted to the screen's class (of FixResolutionCanvas): ResizePopup picks how large the popup grows when it
// opens, ChangeAnimatorPopup which of the three persistent motion sets it plays. The longest screens (class 6)
// count as long, as they do everywhere else.

#include <memory>

#include "platform/core/component.h"

namespace gb {

struct AnimatorController;

class ResizePopup : public Component {
public:
    float endValueFloatScaleTween = 0.75f;
    float scaleForTabletDevice = 0.75f, scaleForNormalDevice = 0.9f, scaleForLongDevice = 1.0f;

    // Also sets the end of the scale tween of the popup's "Open", when it has one.
    void SetTweenScaleByScreen();

protected:
    void awake() override;
};

class ChangeAnimatorPopup : public Component {
public:
    std::shared_ptr<const AnimatorController> myAnimator;
    bool isMrecsPopup = false;  // a popup beside a medium-rectangle advert: always the small set

    // Binds the set only when it differs from the Animator's graph, as binding resets the graph: a form takes its
    // set when built, and the start step then leaves a popup that is already opening alone.
    void SetAnimatorByScreen();

protected:
    void start() override;
};

// The three popup motion sets, kept for the whole run: a second one made while one lives goes at once. A form's
// controller hears the ends of its motion only from graphs that carry the state watchers (watch_popup_states).
class AnimatorManager : public Component {
public:
    static inline Ref<AnimatorManager> current;
    std::shared_ptr<const AnimatorController> PopupSmall, PopupNormal, PopupLarge;

protected:
    void awake() override;
};

}  // namespace gb
