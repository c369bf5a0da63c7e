#pragma once
// Two per-frame turners about the vertical axis (seen edge-on in a flat world, see axis_turn.h): Rotator swings
// by a curve of time, Rotate spins at 100 degrees a second.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/keyframes.h"
#include "platform/core/component.h"

namespace gb {

class Rotator : public Component {
public:
    std::vector<Keyframe> curve;  // x of each key's value
    float speed = 1;
    float time = 0;

protected:
    void awake() override;
    void update() override;

private:
    float m_turn = 0;  // about the vertical axis, degrees
    glm::vec2 m_rest_scale{1};
};

class Rotate : public Component {
public:
    glm::vec3 angle{0};  // degrees about x, y and z

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    glm::vec2 m_rest_scale{1};
};

}  // namespace gb
