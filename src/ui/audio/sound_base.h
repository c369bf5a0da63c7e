#pragma once
// The audio hub: one persistent object with the music and the catalogue of named effect clips. Other code plays
// overlapping effects as one-shots on the hub's own source, after testing VariableSystem::isSound itself.

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace gb {

class SoundBase : public Component {
public:
    // TODO: the services branch fills this in.
    static inline Ref<SoundBase> Instance;
    AudioClip Purchasecomplete;
    AudioClip Itemfree_tapped;
    AudioClip ObstacleCollide, hit_wall, ColliderChain, ColliderIron, hit_ball;
};

}  // namespace gb
