#pragma once
// Textures live in the graphics device; the game holds their ids. Id 0 is a plain white texel, so untextured
// shapes draw through the same path.

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

namespace gb {

using TextureId = uint32_t;
constexpr TextureId kWhiteTexture = 0;

struct TextureInfo {
    TextureId id = kWhiteTexture;
    glm::ivec2 size{1, 1};  // texels
};

}  // namespace gb
