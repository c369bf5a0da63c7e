#pragma once
// An orthographic camera looking down at its object's position. `size` is half the view's height in world units;
// the width follows the screen's aspect. Screen points are pixels from the top left; viewport points run from 0 at
// the bottom left to 1 at the top right.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/render/color.h"
#include "platform/render/properties.h"
#include "platform/render/renderer.h"

namespace gb {

class Camera : public Component, public Zoomable {
public:
    static constexpr Color kSea = Color{0x39 / 255.0f, 0xd0 / 255.0f, 0xe0 / 255.0f, 1};

    float size = 6.4f;        // world units: 720 x 1280 design pixels at 100 a unit
    Color background = kSea;  // fills the screen before anything is drawn

    // The camera that draws: the first enabled one tagged "MainCamera" on an active object, else the first
    // enabled one; nullptr when there is none.
    static Camera* main();

    float ortho_size() const override { return size; }
    void set_ortho_size(float half_height) override { size = half_height; }

    float aspect() const;
    // How the world maps to the screen this frame.
    View view() const;
    View view(glm::vec2 screen_size) const;

    glm::vec2 screen_to_world(glm::vec2 screen) const;
    glm::vec2 world_to_screen(glm::vec2 world) const;
    glm::vec2 world_to_viewport(glm::vec2 world) const;
    glm::vec2 viewport_to_world(glm::vec2 viewport) const;

    // The view without any camera: the design screen centred on the world's origin.
    static View default_view(glm::vec2 screen_size);

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace gb
