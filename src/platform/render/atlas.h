#pragma once
// Reading a baked atlas description. Kept apart from the picture cache so that its faults can be tested on text.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/sprite.h"

namespace gb {

struct AtlasDescription {
    struct Entry {
        Sprite sprite;    // named "<atlas>/<name>"; texture and texture coordinates not yet set
        glm::ivec4 rect;  // x, y, w, h in texels from the image's top left
    };
    std::string image;  // the PNG's file name, beside the description
    bool bled = false;  // the bake already coloured the transparent texels next to colour (see bleed_transparent)
    std::vector<Entry> pictures;
    std::string error;  // the first fault; empty when the description is sound

    // Checks every rectangle against the image and sets the texture coordinates; false (and `error`) on a fault.
    bool fit(glm::ivec2 image_size);
};

AtlasDescription parse_atlas(std::string_view atlas, std::string_view json);

}  // namespace gb
