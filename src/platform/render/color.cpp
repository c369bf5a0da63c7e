/*
 * Converts colours between hex text, packed bytes and floats, and blends two of them.
 */
#include "platform/render/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gb {

std::optional<Color> Color::parse(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // from_chars stops quietly at the first character that isn't a hex digit, so "#12345g" is
    // caught only by comparing the end.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (hex.size() == 7) value = (value << 8) | 0xff;
    return bytes(value >> 24, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

uint32_t Color::rgba8() const {
    // Rounds rather than truncates, so a colour made from bytes gives the same bytes back.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

Color lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace gb
