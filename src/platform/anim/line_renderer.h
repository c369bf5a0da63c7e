#pragma once
// A polyline through points: a width and a colour that run from start to end along its length, and an optional
// picture stretched along it. Points are world units, or the object's own space when not world_space.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/line_strip.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace gb {

class LineRenderer : public Renderer {
public:
    bool world_space = true;
    float start_width = 0.1f, end_width = 0.1f;
    Color start_color = Color::white(), end_color = Color::white();
    SpriteRef picture;
    Blend blend = Blend::Alpha;

    void set_positions(std::vector<glm::vec3> points) { m_points = std::move(points); }
    void set_position(size_t index, glm::vec3 point);
    glm::vec3 position(size_t index) const { return m_points.at(index); }
    size_t position_count() const { return m_points.size(); }
    void set_position_count(size_t count) { m_points.resize(count); }

    // The strip in world units: a left and a right vertex for each point.
    std::vector<StripVertex> outline() const;
    void draw(DrawList& list, const View& view) override;

private:
    std::vector<glm::vec3> m_points;
};

// Draws a strip given in world units; shared with lightning.
void draw_strip(DrawList& list, const View& view, SortKey key, const std::vector<StripVertex>& strip,
                const SpriteRef& picture, Blend blend);

}  // namespace gb
