#include "level/views/keep_on_canvas.h"

#include <algorithm>

#include "level/views/points_room.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb {

namespace {

float keep_axis(float centre, float half, float area) {
    const float room = area / 2 - half;
    return room <= 0 ? 0 : std::clamp(centre, -room, room);
}

}  // namespace

glm::vec2 keep_inside(glm::vec2 centre, glm::vec2 half, glm::vec2 area, float top) {
    // The area under the band, about its own middle.
    const float middle = -top / 2;
    return {keep_axis(centre.x, half.x, area.x), keep_axis(centre.y - middle, half.y, area.y - top) + middle};
}

void KeepOnCanvas::late_update() {
    auto* rect = object().get<RectTransform>();
    const Object* canvas = object().parent();
    const auto* area = canvas ? canvas->get<RectTransform>() : nullptr;
    if (!rect || !area || object().child_count() == 0) return;
    const Object& label = object().child(0);
    const auto* text = label.get<Text>();
    if (!text) return;
    const float scale = label.local_scale().x * object().local_scale().x;
    const glm::vec2 half = text->preferred_size() * (scale / 2);
    // A bonus lifts its label above the root's middle: the letters are kept, wherever they stand on the root. A plain
    // text's step aside for a bonus is left out: that step keeps on the canvas itself.
    glm::vec2 lifted = glm::vec2(label.local_position());
    if (const auto* room = get<PointsRoom>()) lifted -= room->offset();
    lifted *= object().local_scale().x;
    const glm::vec2 placed = rect->anchored_position();
    const glm::vec2 kept = keep_inside(placed + lifted, half, area->size(), top) - lifted;
    if (kept != placed) rect->set_anchored_position(kept);
}

void KeepInsideParent::late_update() {
    auto* rect = object().get<RectTransform>();
    const Object* parent = object().parent();
    const auto* area = parent ? parent->get<RectTransform>() : nullptr;
    if (!rect || !area) return;
    const glm::vec2 half = rect->size() * object().local_scale() / 2.0f + glm::vec2(margin);
    const glm::vec2 placed = rect->anchored_position();
    const glm::vec2 kept = keep_inside(placed, half, area->size());
    if (kept != placed) rect->set_anchored_position(kept);
}

}  // namespace gb
