#include "ui/screen/screen_class.h"

#include <array>
#include <cstddef>

#include <fmt/format.h>

namespace gb {

namespace {
// Lowest aspect of classes 1 to 5, compared in single precision.
constexpr std::array<float, kScreenClasses - 1> kLowestAspect = {0.75f, 0.67f, 0.63f, 0.56f, 0.5f};
constexpr int kFirstLongClass = 5;
constexpr std::size_t kRatioChars = 4;
}  // namespace

int screen_class(float aspect) {
    for (std::size_t i = 0; i < kLowestAspect.size(); ++i)
        if (aspect >= kLowestAspect[i]) return static_cast<int>(i) + 1;
    return kScreenClasses;
}

bool is_long_screen(int screen_class) {
    return screen_class >= kFirstLongClass;
}

std::string screen_ratio_text(float aspect) {
    // Saved and compared texts are en-US on every machine, so the decimal separator is a point.
    return fmt::format("{:.2f}", aspect).substr(0, kRatioChars);
}

}  // namespace gb
