/*
 * Sizes the scrolled content from a row count, doing nothing without a content.
 */
#include "ui/display/grid_view.h"

#include "platform/ui/rect_transform.h"

namespace gb {

void GridView::ResetSizeDelta() {
    if (!content) return;
    content->set_size_delta(sizeDeltaNormal);
    content->set_anchored_position({0, 0});
}

void GridView::SetSizeDelta(int rows) {
    if (!content || rows <= numberFriendShowInit) return;
    const glm::vec2 size = content->size_delta();
    // Grows the current height, so ResetSizeDelta must come first on a refill; with 4 rows fitting
    // and heightAdd 100, 6 rows add 200.
    content->set_size_delta({size.x, size.y + heightAdd * static_cast<float>(rows - numberFriendShowInit)});
}

}  // namespace gb
