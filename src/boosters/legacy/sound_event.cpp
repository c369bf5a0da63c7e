/*
 * Subscribes to the skeleton's events at start and logs "sound_1", ignoring other events; without
 * a valid skeleton it does nothing.
 */
#include "boosters/legacy/sound_event.h"

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/base/log.h"

namespace gb {

void SoundEvent::start() {
    if (skeleton && skeleton->valid()) skeleton->skeleton().subscribe(*this, &SoundEvent::HandleEvent);
}

void SoundEvent::HandleEvent(const SkeletonEvent& e) {
    if (e.name == "sound_1") log::debug("sound_1");
}

}  // namespace gb
