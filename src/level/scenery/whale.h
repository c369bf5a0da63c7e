#pragma once
// A whale behind the board that surfaces now and then, on the run's frame counter rather than the level's time.

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class ParticleEffect;

class backscenescript : public Component {
public:
    static constexpr int64_t kEvery = 1000, kHomeEvery = 3000;
    Ref<ParticleEffect> effect_water;

    // Where the whale surfaces on a frame, or false when it stays down.
    static bool SurfaceAt(int64_t frame, glm::vec3& at);
    void PlayEffect();

protected:
    void update() override;
};

}  // namespace gb
