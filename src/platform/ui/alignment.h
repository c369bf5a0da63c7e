#pragma once
// Where content sits inside a rectangle: texts in their element, children in a layout group.

namespace gb {

enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The start, the middle and the end of a side, by column or row.
inline constexpr float kAlignFractions[] = {0, 0.5f, 1};

// 0 left, 0.5 centre, 1 right.
constexpr float horizontal_fraction(Align a) {
    return kAlignFractions[static_cast<int>(a) % 3];
}
// 0 top, 0.5 middle, 1 bottom.
constexpr float vertical_fraction(Align a) {
    return kAlignFractions[static_cast<int>(a) / 3];
}

}  // namespace gb
