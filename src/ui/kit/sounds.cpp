#include "ui/kit/sounds.h"

#include "data/variable_system.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace gb::kit {

namespace {
// One kept source serves every screen; it is made when first needed.
AudioSource& source() {
    static Ref<AudioSource> made;
    if (!made) {
        Object& holder = Object::create("Kit sounds");
        holder.keep();
        made = holder.add<AudioSource>();
    }
    return *made;
}
}  // namespace

void play_sound(const char* clip) {
    if (!VariableSystem::isSound || !clip) return;
    source().play_one_shot(Audio::clip(clip));
}

}  // namespace gb::kit
