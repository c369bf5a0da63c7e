#pragma once
// Easing curves: t runs from 0 to 1; the result is 0 at 0 and 1 at 1, and Back and Elastic overshoot between.

#include <optional>
#include <string_view>

namespace gb {

enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float ease(Ease curve, float t);
// "linear", "step", "inOutSine", "outBack", ...; nothing for any other text.
std::optional<Ease> parse_ease(std::string_view name);

}  // namespace gb
