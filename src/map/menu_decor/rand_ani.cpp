/*
 * Starts a looping animation after a random wait, so that objects sharing it need not move in
 * step. The skeleton is looked up only when the wait ends.
 */
#include "map/menu_decor/rand_ani.h"

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

namespace {
// A valid graphic component wins over a world one. With neither, the result is null and PlayLoop
// does nothing.
Skeleton* skeleton_of(Object& object) {
    if (auto* graphic = object.get<SkeletonGraphic>(); graphic && graphic->valid()) return &graphic->skeleton();
    if (auto* world = object.get<SkeletonAnimation>(); world && world->valid()) return &world->skeleton();
    return nullptr;
}
}  // namespace

void rand_ani::start() {
    after(Random::cosmetic().range(0.0f, kLongestWait), &rand_ani::PlayLoop);
}

void rand_ani::PlayLoop() {
    if (Skeleton* skeleton = skeleton_of(object())) skeleton->set_animation(0, ani, true);
}

}  // namespace gb
