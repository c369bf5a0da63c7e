/*
 * Sorts the screen class into three fits and applies the fit to a popup in two ways: as the end of
 * its opening scale tween, or as the animator graph it plays. The graphs come from the one living
 * AnimatorManager, which has to be there by a popup's start step, or the popup keeps the graph it
 * has.
 */
#include "ui/screen/popup_fitters.h"

#include "platform/anim/animator.h"
#include "platform/anim/tween_set.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "ui/forms/ui_controller.h"
#include "ui/screen/fix_resolution_canvas.h"

namespace gb {

namespace {
enum class Fit { Tablet, Normal, Long };

// Takes a class, not an aspect: 2 gives Tablet, 3 gives Normal and 5 gives Long.
Fit fit_of(int screen_class) {
    if (screen_class <= 2) return Fit::Tablet;
    if (screen_class <= 4) return Fit::Normal;
    return Fit::Long;
}
}  // namespace

void ResizePopup::awake() {
    SetTweenScaleByScreen();
}

void ResizePopup::SetTweenScaleByScreen() {
    const int screen = FixResolutionCanvas::screen_class_now();
    log::debug("INDEX SCreen :{}", screen);
    switch (fit_of(screen)) {
        case Fit::Tablet: endValueFloatScaleTween = scaleForTabletDevice; break;
        case Fit::Normal: endValueFloatScaleTween = scaleForNormalDevice; break;
        case Fit::Long: endValueFloatScaleTween = scaleForLongDevice; break;
    }
    auto* tweens = get<TweenSet>();
    if (!tweens) return;
    log::debug("TWEEN endValueFloat{}", endValueFloatScaleTween);
    // Scale steps in "Open" all get the same end on both axes; steps of other kinds keep theirs.
    if (auto* steps = tweens->steps("Open"))
        for (TweenStep& step : *steps)
            if (step.kind == TweenStep::Kind::Scale)
                step.end(glm::vec4(endValueFloatScaleTween, endValueFloatScaleTween, 0, 0));
}

void ChangeAnimatorPopup::start() {
    if (AnimatorManager::current) SetAnimatorByScreen();
}

// Needs a living AnimatorManager: start() checks for one, and a direct caller has to do the same.
void ChangeAnimatorPopup::SetAnimatorByScreen() {
    const AnimatorManager& sets = *AnimatorManager::current;
    if (isMrecsPopup) {
        myAnimator = sets.PopupSmall;
    } else {
        switch (fit_of(FixResolutionCanvas::screen_class_now())) {
            case Fit::Tablet: myAnimator = sets.PopupSmall; break;
            case Fit::Normal: myAnimator = sets.PopupNormal; break;
            case Fit::Long: myAnimator = sets.PopupLarge; break;
        }
    }
    // Binding a graph anew resets it: only a change of set is bound, and a form opened in this frame is shown again
    // by the new one, which would otherwise rest on its first, faint pose.
    auto* animator = get<Animator>();
    if (!animator || !myAnimator || animator->controller() == myAnimator.get()) return;
    UIController* form = get<UIController>();
    const bool shown = form && form->isShowAsked();
    animator->set_controller(myAnimator);
    if (shown) form->Show();
}

void AnimatorManager::awake() {
    // A duplicate leaves before touching current, so popups go on reading the sets of the first
    // manager.
    if (current && current.get() != this) {
        Object::destroy(object());
        return;
    }
    current = this;
    object().keep();
}

}  // namespace gb
