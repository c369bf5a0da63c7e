/*
 * Turns the skeleton's timeline events into calls on the boss: the end of the entrance starts the
 * looped hop before the boss is told, and the two sound events are simply passed on.
 */
#include "map/world_reveal/animation_boss_move.h"

#include "map/world_reveal/boss_move_on_map.h"
#include "platform/anim/skeleton.h"

namespace gb {

void AnimationBossMove::Event(const SkeletonEvent& event) {
    // With no boss set, even the switch to the hop is skipped.
    if (!parent) return;
    if (event.name == eventEndStart) {
        SetMove();
        parent->EndStart();
    } else if (event.name == eventPlayJumpAudio) {
        parent->PlayJumpAudio();
    } else if (event.name == eventPlaySmileAudio) {
        parent->PlaySmileAudio();
    }
}

void AnimationBossMove::SetStart() {
    DoResetAnimation(start, false);
}

void AnimationBossMove::SetMove() {
    SetAnimation(move, true);
}

}  // namespace gb
