#pragma once
// The kind record: what a bubble of one kind is (name, tag, effects, points, target, rotation).

#include <string>

#include <glm/vec3.hpp>

namespace gb {

// TODO: the bubble branch fills this in.
struct data {
    std::string Name;
    std::string tag;
    int IdExp = 0;
    int IdFall = 0;
    int chain_Color = 0;
    int score_exp = 0;
    int score_fall = 0;
    bool target = false;
    glm::vec3 rotation{0};  // degrees
};

}  // namespace gb
