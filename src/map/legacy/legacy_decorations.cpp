/*
 * Both components act once, at start: a change of season after that does not show or hide the
 * decoration.
 */
#include "map/legacy/legacy_decorations.h"

#include "data/variable_system.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/object.h"

namespace gb {

void AutoActiveNoel::start() {
    object().set_active(VariableSystem::IsNoel());
}

void Pitpul::start() {
    animationState = Ref<SkeletonAnimation>(object().get<SkeletonAnimation>());
}

}  // namespace gb
