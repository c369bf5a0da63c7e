// Fitting the bubble's box to its cell: edge cells of the shifted rows stretch to the wall, closing the notch.
#include "bubble/ball.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "platform/physics/collider.h"

namespace gb {

namespace {
constexpr float kEdgeWidth = 1;
constexpr float kEdgeShift = 0.2f;
}  // namespace

void ball::SetupCollider() {
    const Box* cell = mesh ? mesh->get<Box>() : nullptr;
    auto* box = get<BoxCollider>();
    if (!cell || !box || cell->offset <= 0) return;
    float shift = 0;
    if (cell->col == 0)
        shift = -kEdgeShift;
    else if (cell->col >= creatorBall::columns - 2)
        shift = kEdgeShift;
    else
        return;
    box->set_offset({shift, 0});
    box->set_size({kEdgeWidth, box->size().y});
}

}  // namespace gb
