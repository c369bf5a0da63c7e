#pragma once
// A picture: a region of an atlas texture with its size in design pixels, its pivot and its nine-slice borders.
// Pictures are known by name, "<atlas>/<name>"; the atlas is loaded when one of its pictures is first asked for.

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/texture.h"

namespace gb {

struct Sprite {
    std::string name;
    TextureId texture = kWhiteTexture;
    glm::vec2 uv_min{0, 0}, uv_max{1, 1};  // texture coordinates, y down
    glm::vec2 size{1, 1};                  // design pixels
    glm::vec2 pivot{0.5f, 0.5f};           // 0 to 1 from the bottom left
    glm::vec4 border{0, 0, 0, 0};          // nine-slice: left, bottom, right, top in design pixels
    // Where the picture's trimmed pixels sit inside its full size (design pixels from the bottom left); the whole
    // picture unless the atlas trimmed empty margins.
    glm::vec2 trim_min{0, 0}, trim_max{1, 1};
    bool missing = false;  // a placeholder standing in for a picture that could not be found

    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace gb
