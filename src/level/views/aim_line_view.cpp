/*
 * Scales the aim line's dots down by their distance along its two legs, from the cannon through
 * the bend to the end.
 */
#include "level/views/aim_line_view.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "level/draw_line.h"
#include "platform/core/object.h"

namespace gb {

namespace {
void taper(std::vector<Ref<Object>>& dots, glm::vec2 from, float before, float length) {
    for (Ref<Object>& dot : dots) {
        if (!dot) continue;
        // With legs of 3 and 5, a dot 1 past the bend is 4 of 8 along: 1 - 0.45 * 0.5 = 0.775 of
        // full size.
        const float along = before + glm::distance(glm::vec2(dot->position()), from);
        const float share = length > 0 ? std::min(along / length, 1.0f) : 0;
        dot->set_local_scale(DrawLine::kDotScale * (1 - (1 - AimLineTaper::kFarScale) * share));
    }
}
}  // namespace

void AimLineTaper::late_update() {
    DrawLine* line = object().get<DrawLine>();
    if (!line || !line->draw) return;
    const auto& way = DrawLine::waypoints;
    const float first = glm::distance(way[0], way[1]);
    const float length = first + glm::distance(way[1], way[2]);
    taper(line->pointers, way[0], 0, length);
    taper(line->pointers1, way[1], first, length);
}

}  // namespace gb
