#pragma once
// Particle effects as loaded from content/effects/<name>.json (the format is in docs/content.md): emitters drawn in
// order. Lengths are design pixels, angles degrees clockwise from the right, as in the file. Loaded once, shared.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"

namespace gb {

struct Range {
    float least = 0, most = 0;
};

struct EmitterData {
    std::vector<std::string> pictures;
    bool additive = false;
    int burst = 0;
    float rate = 0;  // a second
    float delay = 0, seconds = 1;
    bool loop = false;
    Range life{1, 1};
    glm::vec2 offset{0}, area{0};
    Range radius{0, 0};
    Range direction{0, 360};
    Range speed{0, 0};
    float gravity = 0, drag = 0;
    Range size{1, 1};
    glm::vec2 stretch{1, 1};
    Range rotation{0, 0}, spin{0, 0};
    bool align_to_motion = false;
    std::vector<Color> colors{Color::white()};
    bool tinted = false;
    std::vector<float> size_over_life{1};
    std::vector<float> alpha_over_life{1, 1, 0};
    bool attached = false;
};

struct EffectData {
    std::string name;
    std::vector<EmitterData> emitters;

    // Nothing, after one log line naming the file and the field, when the text is damaged.
    static std::shared_ptr<const EffectData> parse(std::string_view name, std::string_view json);
    // "pop" is content/effects/pop.json, read through ContentText once.
    static std::shared_ptr<const EffectData> load(std::string_view name);
    static void clear_cache();
};

// An evenly spaced curve over 0 to 1.
float over_life(const std::vector<float>& values, float t);

}  // namespace gb
