/*
 * Registers a scene with a camera and a row of six bubbles, each moved by its own Bob component.
 * The objects are made in the callback, not at registration.
 */
#include "placeholder/placeholder_scene.h"

#include <cmath>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"

namespace gb {

namespace {
constexpr const char* kColours[] = {"blue", "green", "red", "yellow", "violet", "pink"};
constexpr float kSpacing = 0.8f;  // world units between bubbles
constexpr float kBobHeight = 0.12f;

// The position is computed from the clock and home, not accumulated, so it cannot drift. The
// factor 2 gives a period of about 3.14 seconds.
struct Bob : Component {
    glm::vec2 home{0};
    float phase = 0;
    void update() override {
        const float t = static_cast<float>(Time::time) * 2 + phase;
        object().set_position(home + glm::vec2(0, kBobHeight * std::sin(t)));
    }
};
}  // namespace

void add_placeholder_scene() {
    Scenes::add("Placeholder", [](Scene&) {
        Object& eye = Object::create("Main Camera");
        eye.set_tag("MainCamera");
        eye.add<Camera>();
        // The count must not exceed the entries of kColours, which i indexes.
        for (int i = 0; i < 6; ++i) {
            Object& bubble = Object::create(kColours[i]);
            bubble.set_local_scale(1.2f);
            auto& bob = bubble.add<Bob>();
            // Subtracting 2.5 centres the row: x runs from -2 to 2, and y alternates between 1.5
            // and 0.9.
            bob.home = {kSpacing * (i - 2.5f), 1.5f - 0.6f * (i % 2)};
            bob.phase = 0.7f * i;
            bubble.add<SpriteRenderer>(Sprites::get(std::string("bubbles/") + kColours[i]));
        }
    });
}

}  // namespace gb
