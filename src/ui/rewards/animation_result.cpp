/*
 * Runs the reward chest from its skeleton's events. Open starts the animation, whose two events
 * lead in turn to the popup's rows and to the timed collect; ClosePopup then hands over to the
 * popup.
 */
#include "ui/rewards/animation_result.h"

#include "data/variable_system.h"
#include "platform/anim/skeleton.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "ui/audio/sound_base.h"
#include "ui/rewards/result_pop.h"

namespace gb {

void AnimationResult::Event(const SkeletonEvent& event) {
    if (event.name == eventOpen) {
        if (VariableSystem::isSound && SoundBase::Instance)
            SoundBase::Instance->PlayOneShot(SoundBase::Instance->Purchasecomplete);
        // Outside the sound check, so the rows appear with sound off too.
        if (myParent) myParent->ActiveItem();
    } else if (event.name == eventEndOpen) {
        SetOpened();
        if (btnGet) btnGet->object().set_active(true);
        after(kAutoCollectSeconds, &AnimationResult::ClosePopup);
    }
}

void AnimationResult::ClosePopup() {
    // Hidden before the popup is told, as the reward call may go on to other screens.
    if (objSuccess) objSuccess->set_active(false);
    if (myParent) myParent->_GetRewardClick();
}

void AnimationResult::Open() {
    cancel(&AnimationResult::ClosePopup);  // left from a showing that ended some other way
    object().set_active(true);
    // Hidden until eventEndOpen, so it cannot be tapped while the chest is still opening.
    if (btnGet) btnGet->object().set_active(false);
    SetOpen();
}

void AnimationResult::Close() {
    object().set_active(false);
}

void AnimationResult::SetIdle() {
    SetAnimation(animIdle, true);
}

void AnimationResult::SetOpened() {
    SetAnimation(animOpened, true);
}

void AnimationResult::SetOpen() {
    // From a fresh pose, so that a second showing opens the chest again.
    DoResetAnimation(animOpen, false);
}

}  // namespace gb
