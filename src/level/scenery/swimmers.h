#pragma once
// Creatures behind the board, on the run's frame counter rather than the level's time: a whale that surfaces now and
// then, and a swimmer that crosses along one path and back along another.

#include <cstdint>
#include <vector>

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

class movescript : public Component {
public:
    static constexpr int64_t kEvery = 5000;
    static constexpr float kCross = 20, kShrinkAfter = 0.5f, kGrowAfter = 10, kResize = 10;
    std::vector<glm::vec3> path1, path2;

protected:
    void start() override { Swim(); }
    void update() override;

private:
    void Swim();
    void SwimBack();
    void Breathe(float sign, float delay);
};

}  // namespace gb
