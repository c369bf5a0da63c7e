#pragma once
// The audio hub: one persistent object with the music and the catalogue of named effect clips. Other code plays
// overlapping effects as one-shots on the hub's own source, after testing VariableSystem::isSound itself.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class SoundBase : public Component {
public:
    // TODO: the services branch fills this in.
    static inline Ref<SoundBase> Instance;
    AudioClip Purchasecomplete;
    AudioClip Itemfree_tapped;

    // An effect that overlaps whatever else plays, on the hub's own source.
    // TODO: the services branch fills this in.
    void PlayOneShot(const AudioClip& clip, float volume = 1) {
        if (auto* own = get<AudioSource>()) own->play_one_shot(clip, volume);
    }
};

}  // namespace gb
