#pragma once
// A creature that crosses behind the board along one path and back along another, breathing in and out, on the run's
// frame counter. No scene uses it.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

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
