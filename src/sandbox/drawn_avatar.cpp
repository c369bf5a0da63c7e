#include "sandbox/drawn_avatar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace gb::sandbox {

namespace {
struct Fur {
    Color light, body, dark;
};

// The bubble palette, so that friends' faces sit well beside the board.
constexpr std::array<Fur, 6> kFurs = {{
    {Color::bytes(0xff, 0xd0, 0x8a), Color::bytes(0xf2, 0x8a, 0x26), Color::bytes(0xa8, 0x52, 0x0c)},
    {Color::bytes(0x9f, 0xe2, 0xff), Color::bytes(0x2b, 0x9c, 0xf2), Color::bytes(0x11, 0x52, 0xb8)},
    {Color::bytes(0xc8, 0xf9, 0x8a), Color::bytes(0x4c, 0xc9, 0x3a), Color::bytes(0x1b, 0x7d, 0x33)},
    {Color::bytes(0xff, 0xb0, 0xa0), Color::bytes(0xf4, 0x45, 0x3c), Color::bytes(0xa3, 0x14, 0x2e)},
    {Color::bytes(0xdc, 0xb8, 0xff), Color::bytes(0x95, 0x50, 0xec), Color::bytes(0x54, 0x21, 0x9f)},
    {Color::bytes(0xff, 0xd3, 0xec), Color::bytes(0xff, 0x77, 0xbd), Color::bytes(0xc4, 0x2c, 0x80)},
}};
constexpr Color kSea = Color::bytes(0x39, 0xd0, 0xe0);
constexpr Color kDeepSea = Color::bytes(0x0c, 0x5f, 0xae);
constexpr Color kInk = Color::bytes(0x16, 0x30, 0x5c);
constexpr Color kNose = Color::bytes(0xff, 0x86, 0xa8);

// Coverage of a signed distance (negative inside) over one texel, for soft edges.
float cover(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Color over(Color below, Color above, float amount) {
    const float a = above.a * amount;
    return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a, below.b + (above.b - below.b) * a,
            std::max(below.a, a)};
}

float circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Distance to a triangle's inside: the largest of its three edge distances (good enough near the edges).
float triangle(float x, float y, std::array<float, 6> p) {
    float d = -1e9f;
    for (size_t i = 0; i < 3; ++i) {
        const float ax = p[i * 2], ay = p[i * 2 + 1], bx = p[(i * 2 + 2) % 6], by = p[(i * 2 + 3) % 6];
        const float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
        d = std::max(d, ((x - ax) * ey - (y - ay) * ex) / len);
    }
    return d;
}
}  // namespace

Bitmap drawn_avatar(std::string_view id, int texels) {
    // FNV-1a: ids that differ in one digit still get different faces.
    uint32_t hash = 2166136261u;
    for (const char c : id) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const Fur& fur = kFurs[hash % kFurs.size()];
    const bool stripes = (hash / 7) % 2 == 0;
    Bitmap image = Bitmap::filled({texels, texels}, Color::clear());
    const float s = texels / 200.0f;
    for (int py = 0; py < texels; ++py)
        for (int px = 0; px < texels; ++px) {
            const float x = (px + 0.5f) / s, y = (py + 0.5f) / s;
            Color c = Color::clear();
            // The sea disc behind the face, lit from the top left, with a dark rim.
            const float disc = circle(x, y, 100, 100, 96);
            c = over(c, lerp(kSea, kDeepSea, std::clamp((x + y) / 400, 0.0f, 1.0f)), cover(disc));
            c = over(c, kDeepSea, cover(std::abs(disc + 3) - 3));
            // Ears, then the head, each with its outline.
            for (float side : {-1.0f, 1.0f}) {
                const std::array<float, 6> ear = {100 + side * 72, 40, 100 + side * 22, 72, 100 + side * 70, 112};
                const float d = triangle(
                    x, y, side < 0 ? ear : std::array<float, 6>{ear[4], ear[5], ear[2], ear[3], ear[0], ear[1]});
                c = over(c, fur.dark, cover(d - 4));
                c = over(c, fur.body, cover(d));
                c = over(c, kNose, cover(d + 12) * 0.7f);
            }
            const float head = circle(x, y, 100, 116, 60);
            c = over(c, fur.dark, cover(head - 4));
            c = over(c, lerp(fur.light, fur.body, std::clamp((y - 60) / 110, 0.0f, 1.0f)), cover(head));
            if (stripes)
                for (float sx : {-14.0f, 0.0f, 14.0f})
                    c = over(c, fur.dark,
                             cover(std::max(std::abs(x - 100 - sx) - 3.5f, y - 82 - std::abs(sx) * 0.3f)) *
                                 cover(head + 2) * 0.8f);
            // A glossy highlight at the top left of the head.
            c = over(c, Color::white().with_alpha(0.55f), cover(circle(x, y, 76, 86, 14)) * cover(head + 3));
            // Eyes with a glint, a nose and a smile.
            for (float side : {-1.0f, 1.0f}) {
                c = over(c, kInk, cover(circle(x, y, 100 + side * 24, 114, 10)));
                c = over(c, Color::white(), cover(circle(x, y, 100 + side * 24 - 3, 110, 3.5f)));
            }
            c = over(c, kNose, cover(circle(x, y, 100, 134, 6)));
            const float smile = std::abs(circle(x, y, 100, 134, 14)) - 2;
            c = over(c, kInk, cover(std::max(smile, 140 - y)));
            image.set(px, py, c);
        }
    return image;
}

}  // namespace gb::sandbox
