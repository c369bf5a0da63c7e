#pragma once
// The screen: what the graphics device draws, in pixels. Positions on it are pixels from the top left. The game is
// designed at 720 x 1280 design pixels, 100 of them to a world unit.

#include <glm/vec2.hpp>

namespace gb {

struct Screen {
    static constexpr glm::vec2 kDesignSize{720, 1280};
    static constexpr float kDesignPixelsPerUnit = 100;

    static glm::ivec2 size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    static float aspect();  // width over height
};

}  // namespace gb
