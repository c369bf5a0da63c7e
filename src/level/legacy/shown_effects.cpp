/*
 * Acts on objects as they appear: the spin and the timed removal start at each enable, the world
 * picture is chosen once in start.
 */
#include "level/legacy/shown_effects.h"

#include "platform/anim/animator.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/templates.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

void autostartspin::awake() {
    if (auto* skeleton = get<SkeletonAnimation>()) m_skeleton = *skeleton;
}

void autostartspin::on_enable() {
    // on_enable relies on the skeleton that awake stored, and does nothing without one or without
    // an animation name.
    if (m_skeleton && !explode.empty()) m_skeleton->skeleton().set_animation(0, explode, false);
}

void AutoDestroy::on_enable() {
    after(kLife, [self = Ref<AutoDestroy>(*this)] {
        if (!self) return;
        // Read when the time is up, so a change of isDestroy during the 1.5 s still counts.
        if (self->isDestroy)
            Object::destroy(self->object());
        else
            Pool::despawn(self->object());
    });
}

void AutoDestroy::stopanimation() {
    if (auto* animator = get<Animator>()) animator->set_enabled(false);
}

std::string chagelevelgb::PictureName(int level) {
    // Taking 1 off first keeps level 10 in world 1: 9 / 10 + 1 is 1, while level 11 gives 10 / 10
    // + 1, which is 2.
    return std::to_string((level - 1) / kLevelsPerWorld + 1);
}

void chagelevelgb::start() {
    const int level = game_controller::current ? game_controller::current->current_level() : 1;
    if (auto* image = get<Image>()) image->set_picture(Sprites::get(PictureName(level)));
}

}  // namespace gb
