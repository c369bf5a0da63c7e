#pragma once
// The audio hub: one persistent object with the music and the catalogue of named effect clips. Other code plays
// overlapping effects as one-shots on the hub's own source, after testing VariableSystem::isSound itself.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace gb {

class SoundBase : public Component {
public:
    // TODO: the services branch fills this in.
    static inline Ref<SoundBase> Instance;
    // The menu's and the levels' tracks; downloaded tracks are appended to them. An entry may be an empty clip.
    // TODO: the services branch fills this in.
    std::vector<AudioClip> audiomenu;
    std::vector<AudioClip> audioInGame;
};

}  // namespace gb
