/*
 * Computes window sizes that fit the desktop and stay within the portrait aspects.
 */
#include "platform/app/window_size.h"

#include <algorithm>
#include <cmath>

namespace gb {

namespace {
constexpr float kDesktopShare = 0.9f;  // room for the desktop's bars and the window's frame
}

// A 720 x 1280 design on a usable 1920 x 1000 scales by 0.9 * 1000 / 1280 = 0.703, giving 506 x
// 900.
glm::ivec2 fit_window(glm::ivec2 design, glm::ivec2 usable) {
    if (usable.x <= 0 || usable.y <= 0) return design;
    const float scale = std::min({1.0f, kDesktopShare * usable.x / design.x, kDesktopShare * usable.y / design.y});
    return {std::max(1, static_cast<int>(std::lround(design.x * scale))),
            std::max(1, static_cast<int>(std::lround(design.y * scale)))};
}

glm::ivec2 hold_aspect(glm::ivec2 size) {
    const float height = static_cast<float>(std::max(size.y, 1));
    // Rounding inwards keeps whole widths within the limits: height 1000 allows 429 to 750.
    const float width = std::clamp(static_cast<float>(size.x), std::ceil(height * kNarrowestAspect),
                                   std::floor(height * kWidestAspect));
    return {static_cast<int>(width), size.y};
}

}  // namespace gb
