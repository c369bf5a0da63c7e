#include "platform/ui/graphic.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void GraphicMesh::quad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_top_left, glm::vec2 uv_bottom_right, Color color) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{lo.x, hi.y}, uv_top_left, color});
    vertices.push_back({{hi.x, hi.y}, {uv_bottom_right.x, uv_top_left.y}, color});
    vertices.push_back({{hi.x, lo.y}, uv_bottom_right, color});
    vertices.push_back({{lo.x, lo.y}, {uv_top_left.x, uv_bottom_right.y}, color});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void GraphicMesh::clear() {
    texture = kWhiteTexture;
    vertices.clear();
    indices.clear();
}

void Graphic::awake() {
    rect_transform();
}

RectTransform& Graphic::rect_transform() const {
    if (auto* rect = get<RectTransform>()) return *rect;
    return object().add<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Object* o = &object(); o; o = o->parent())
        for (Canvas* c : o->get_all<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

bool Graphic::hit(glm::vec2 local) const {
    return rect_transform().rect().contains(local);
}

}  // namespace gb
