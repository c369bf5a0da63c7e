#pragma once
// Something an interface element draws: a colour, a blending and a mesh in the element's own space (canvas units,
// y up, the pivot at the origin). The canvas it belongs to draws it in hierarchy order and hit-tests it in reverse.
// Derive from it for new kinds of interface drawing; `populate` is called whenever the element is drawn.

#include <functional>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/properties.h"
#include "platform/ui/rect.h"

namespace gb {

class Canvas;
class RectTransform;

struct GraphicMesh {
    // Vertices and indices from these on take a texture and blending of their own, for graphics that draw several
    // pictures (skeletons, effects). What comes before the first run takes `texture` and the graphic's blending.
    struct Run {
        size_t first_vertex = 0, first_index = 0;
        TextureId texture = kWhiteTexture;
        Blend blend = Blend::Alpha;
    };
    using DrawRun = std::function<void(TextureId, Blend, std::span<const Vertex>, std::span<const int>)>;

    TextureId texture = kWhiteTexture;
    std::vector<Vertex> vertices;  // positions in the element's space
    std::vector<int> indices;
    std::vector<Run> runs;

    // A quad over [lo, hi]; uv_top_left and uv_bottom_right are texture coordinates (y down).
    void quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_top_left, glm::vec2 uv_bottom_right, Color color);
    // A quad of any shape: corners top left, top right, bottom right, bottom left.
    void quad(const glm::vec2 (&corners)[4], glm::vec2 uv_top_left, glm::vec2 uv_bottom_right, Color color);
    // What is added next draws with this texture and blending; a run only starts where they change.
    void use(TextureId texture, Blend blend);
    void clear();
    // Hands each run to draw: its vertices taken from placed (the mesh's vertices as drawn, in order) and its
    // indices into them.
    void each_run(Blend blend, std::span<const Vertex> placed, const DrawRun& draw) const;
};

class Graphic : public Component, public Tintable {
public:
    // Off: the pointer passes through, even where the graphic is opaque. On: the whole rectangle takes it, even
    // where it is transparent.
    bool raycast_target = true;
    Blend blend = Blend::Alpha;

    Color color() const override { return m_color; }
    void set_color(Color color) override { m_color = color; }

    RectTransform& rect_transform() const;
    // The canvas that draws it: the nearest enabled one above, or none.
    Canvas* canvas() const;

    virtual void populate(GraphicMesh& mesh) = 0;
    // Whether nothing of it shows at the given group alpha; most graphics vanish with their colour's alpha.
    virtual bool invisible(float group_alpha) const { return group_alpha * color().a <= 0; }
    // A point in the element's space; the rectangle by default.
    virtual bool hit(glm::vec2 local) const;

protected:
    void awake() override;

private:
    Color m_color = Color::white();
};

}  // namespace gb
