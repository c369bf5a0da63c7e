#include "placeholder/placeholder_scene.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"

namespace gb {

namespace {
constexpr int kBubbleTexels = 96;
constexpr float kBubblePixels = 76;  // design pixels across

struct BubbleColour {
    const char* name;
    Color light, body, dark;
};
const BubbleColour kColours[] = {
    {"blue", *Color::parse("#9fe2ff"), *Color::parse("#2b9cf2"), *Color::parse("#1152b8")},
    {"green", *Color::parse("#c8f98a"), *Color::parse("#4cc93a"), *Color::parse("#1b7d33")},
    {"red", *Color::parse("#ffb0a0"), *Color::parse("#f4453c"), *Color::parse("#a3142e")},
    {"yellow", *Color::parse("#fff6b0"), *Color::parse("#ffc926"), *Color::parse("#d97a08")},
    {"violet", *Color::parse("#dcb8ff"), *Color::parse("#9550ec"), *Color::parse("#54219f")},
    {"pink", *Color::parse("#ffd3ec"), *Color::parse("#ff77bd"), *Color::parse("#c42c80")},
};

// A glossy disc lit from the top left, with a darker rim.
SpriteRef bubble_picture(const BubbleColour& colour) {
    Image image = Image::filled({kBubbleTexels, kBubbleTexels}, Color::clear());
    const glm::vec2 centre(kBubbleTexels / 2.0f), light = centre * 0.7f;
    const float radius = kBubbleTexels / 2.0f - 1;
    for (int y = 0; y < kBubbleTexels; ++y) {
        for (int x = 0; x < kBubbleTexels; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const float edge = glm::length(p - centre) / radius;
            if (edge > 1) continue;
            const float shade = std::min(glm::length(p - light) / (radius * 1.3f), 1.0f);
            Color c = shade < 0.5f ? lerp(colour.light, colour.body, shade * 2)
                                   : lerp(colour.body, colour.dark, shade * 2 - 1);
            if (edge > 0.9f) c = colour.dark;
            c.a = std::clamp((1 - edge) * radius, 0.0f, 1.0f);
            image.set(x, y, c);
        }
    }
    const TextureInfo texture = Graphics::device().create_texture(image);
    return Sprites::add({.name = std::string("placeholder/") + colour.name,
                         .texture = texture.id,
                         .size = {kBubblePixels, kBubblePixels}});
}

struct Bob : Component {
    glm::vec2 home{0};
    float phase = 0;
    void update() override {
        const float t = static_cast<float>(Time::time) + phase;
        object().set_position(home + glm::vec2(0, 0.12f * std::sin(t * 2)));
    }
};
}  // namespace

void add_placeholder_scene() {
    Scenes::add("Placeholder", [](Scene&) {
        Object& eye = Object::create("Main Camera");
        eye.set_tag("MainCamera");
        eye.add<Camera>();
        int i = 0;
        for (const BubbleColour& colour : kColours) {
            Object& bubble = Object::create(colour.name);
            auto& bob = bubble.add<Bob>();
            bob.home = {-2.0f + 0.8f * i, 1.5f - 0.6f * (i % 2)};
            bob.phase = 0.7f * i++;
            bubble.add<SpriteRenderer>(bubble_picture(colour));
        }
    });
    Scenes::load("Placeholder");
}

}  // namespace gb
