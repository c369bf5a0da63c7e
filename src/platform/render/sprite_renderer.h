#pragma once
// A picture at its object's pose, one world unit to 100 design pixels of the picture, about its pivot. Sliced
// pictures stretch to `size` (world units) with their borders kept. Draws nothing while off screen.

#include <glm/vec2.hpp>

#include "platform/render/properties.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace gb {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer, public Tintable, public Pictured {
public:
    SpriteRef sprite;
    bool flip_x = false, flip_y = false;
    SpriteDrawMode draw_mode = SpriteDrawMode::Simple;
    glm::vec2 size{0, 0};  // world units, for sliced drawing; zero takes the picture's own size
    bool additive = false;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteRef picture) : sprite(std::move(picture)) {}

    Color color() const override { return m_color; }
    void set_color(Color color) override { m_color = color; }
    SpriteRef picture() const override { return sprite; }
    void set_picture(SpriteRef picture) override { sprite = std::move(picture); }

    // The world rectangle that the drawn texels cover; false without a picture.
    bool world_bounds(glm::vec2& lo, glm::vec2& hi) const;
    void draw(DrawList& list, const View& view) override;

private:
    struct Local;
    Local local() const;

    Color m_color = Color::white();
};

}  // namespace gb
