/*
 * On set frames, moves its object to one of two places and plays the surfacing animation once;
 * between them it changes nothing. The water effect is played separately, through PlayEffect.
 */
#include "level/scenery/whale.h"

#include "platform/anim/particle_effect.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr glm::vec3 kAside{3, 0.385f, 0};
}  // namespace

bool backscenescript::SurfaceAt(int64_t frame, glm::vec3& at) {
    // Frames 1000 and 2000 give kAside, 3000 gives the origin.
    if (frame <= 0 || frame % kEvery != 0) return false;
    at = frame % kHomeEvery == 0 ? glm::vec3(0) : kAside;
    return true;
}

void backscenescript::update() {
    glm::vec3 at;
    if (!SurfaceAt(Time::frame, at)) return;
    object().set_local_position(at);  // in its holder at the horizon
    if (auto* whale = get<SkeletonAnimation>()) whale->skeleton().set_animation(0, "anim_whale", false);
}

void backscenescript::PlayEffect() {
    if (effect_water) effect_water->play();
}

}  // namespace gb
