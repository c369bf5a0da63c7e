/*
 * Recomputes the place of each active child every frame from its index among the active ones, so
 * showing or hiding a row moves the others without any call to the grid.
 */
#include "ui/rewards/views/reward_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void RewardGrid::late_update() {
    std::vector<Object*> shown;
    for (Object* child : object().children())
        if (child->active_self()) shown.push_back(child);
    // Forgetting hidden rows makes a row that is shown again count as new, so it jumps to its
    // place instead of gliding from its old one.
    std::erase_if(m_placed, [&](const Object* o) { return std::find(shown.begin(), shown.end(), o) == shown.end(); });

    const int n = static_cast<int>(shown.size());
    // Capped at 1 so that a long frame cannot carry a row past its place.
    const float step = std::min(1.0f, Time::unscaled_delta * glide);
    for (int i = 0; i < n; ++i) {
        const int line = i / columns;
        const int in_line = std::min(columns, n - line * columns);
        // Three rows give -1, 0 and 1; a fifth row, alone on the second line, gives 0.
        const float across = static_cast<float>(i % columns) - static_cast<float>(in_line - 1) / 2;
        const glm::vec2 place{across * (cell.x + gap.x), -(static_cast<float>(line) * (cell.y + gap.y) + cell.y / 2)};
        auto* rect = shown[static_cast<size_t>(i)]->get<RectTransform>();
        if (!rect) continue;
        const bool fresh = m_placed.insert(shown[static_cast<size_t>(i)]).second;
        rect->set_anchored_position(fresh ? place
                                          : rect->anchored_position() + (place - rect->anchored_position()) * step);
    }
}

}  // namespace gb
