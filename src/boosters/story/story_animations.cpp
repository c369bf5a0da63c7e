/*
 * Turns the skeletons' timeline events into the story's next steps. The boss chains himself: the
 * end of his start begins the attack, and the end of that begins endAttack, whose own end calls
 * StartMove. Jack has a single link, from his arrival to the speech bar.
 */
#include "boosters/story/story_animations.h"

#include "boosters/ui_story.h"
#include "platform/anim/skeleton.h"

namespace gb {

void BossTutorialAnimation::Event(const SkeletonEvent& event) {
    // Without a parent the boss's chain stops too, since his next animation is started below this
    // check.
    if (!myParent) return;
    if (event.name == eventStartAudio) {
        myParent->SetBossStart();
    } else if (event.name == eventEndStart) {
        myParent->SetBossAttack();
        SetAttack();
    } else if (event.name == eventEndAttack) {
        myParent->DoFade(false);
        myParent->SetBossEndAttack();
        SetIdleAttack();
    } else if (event.name == eventEndEndAttack) {
        myParent->StartMove();
    }
}

void BossTutorialAnimation::SetStart() {
    SetAnimation(start, false);
}

void BossTutorialAnimation::SetAttack() {
    SetAnimation(attack, false);
}

void BossTutorialAnimation::SetIdleAttack() {
    SetAnimation(endAttack, false);
}

void AnimationJackTutorial::Event(const SkeletonEvent& event) {
    if (myParent && event.name == eventEndStart) myParent->OnPopupConversationJack();
}

void AnimationJackTutorial::SetStart() {
    SetAnimation(start, false);
}

void AnimationJackTutorial::SetEnd() {
    SetAnimation(end, false);
}

}  // namespace gb
