#pragma once
// Something an interface element draws: a colour, a blending and a mesh in the element's own space (canvas units,
// y up, the pivot at the origin). The canvas it belongs to draws it in hierarchy order and hit-tests it in reverse.
// Derive from it for new kinds of interface drawing; `populate` is called whenever the element is drawn.

#include <vector>

#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/properties.h"
#include "platform/ui/rect.h"

namespace gb {

class Canvas;
class RectTransform;

struct GraphicMesh {
    TextureId texture = kWhiteTexture;
    std::vector<Vertex> vertices;  // positions in the element's space
    std::vector<int> indices;

    // A quad over [lo, hi]; uv_top_left and uv_bottom_right are texture coordinates (y down).
    void quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_top_left, glm::vec2 uv_bottom_right, Color color);
    void clear();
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
    // A point in the element's space; the rectangle by default.
    virtual bool hit(glm::vec2 local) const;

protected:
    void awake() override;

private:
    Color m_color = Color::white();
};

}  // namespace gb
