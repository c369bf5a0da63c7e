/*
 * Defines the colour value that bitmaps, vertices and cameras hold, with its conversions to and
 * from bytes.
 */
#pragma once
// Colours: straight (not premultiplied) RGBA, 0 to 1.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gb {

struct Color {
    // The range isn't enforced: products and blends may leave 0 to 1, and rgba8 clamps them.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black(float a = 1) { return {0, 0, 0, a}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> parse(std::string_view hex);

    Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints one colour by another, alpha included; white leaves the other unchanged.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Compares the floats exactly, so colours that round to the same bytes may still differ.
    friend bool operator==(const Color&, const Color&) = default;
    uint32_t rgba8() const;  // 0xRRGGBBAA
};

Color lerp(Color from, Color to, float t);

}  // namespace gb
