/*
 * Registers the builders from which bubbles and their visuals are made. The bubble and its picture
 * are separate templates, so other code can change a bubble's look by swapping the child visual
 * while the bubble and its components stay.
 */
#include "bubble/views/ball_templates.h"

#include <fmt/format.h>

#include "bubble/ball.h"
#include "bubble/ball_color.h"
#include "bubble/ball_shapes.h"
#include "bubble/support_ball_script.h"
#include "level/targetanimation.h"
#include "level/views/obstacle_visuals.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
constexpr float kPictureWidth = 0.64f;  // every kind is drawn on a 64-pixel orb
constexpr int kBoardLayer = 9;

bool is_target(int kind) {
    return (kind >= to_int(BallColor::blue_target) && kind <= to_int(BallColor::pink_target)) ||
           (kind >= to_int(BallColor::alfred_target) && kind <= to_int(BallColor::arthur_target));
}

void build_visual(Object& root, int kind) {
    // 0.6 / 0.64 gives a scale of 0.9375, which fits the picture to one cell.
    root.set_local_scale(kBallDrawnWidth / kPictureWidth);
    // The animated obstacle kinds are skeletons with their behaviours; the rest are pictures.
    if (build_obstacle_visual(root, kind)) return;
    root.add<SpriteRenderer>(Sprites::get(fmt::format("bubbles/{}", BallColorName(static_cast<BallColor>(kind)))));
    if (is_target(kind)) root.add<targetanimation>().isPartnerball = true;
}

void build_bubble(Object& root) {
    root.set_layer(kBoardLayer);
    root.add<ball>();
    root.add<SupportBallScript>();
    // A new bubble starts with board colliders; one meant to be shot needs shape_as_shot
    // afterwards.
    shape_as_board(root);
}
}  // namespace

std::string ball_visual_name(int kind) {
    return fmt::format("Balls/{}", kind);
}

void add_ball_templates() {
    Templates::add(std::string(kBallTemplate), build_bubble);
    // The lambda holds its own copy of kind, because it is run long after the loop has ended.
    for (int kind = 1; kind <= kBallKinds; ++kind)
        Templates::add(ball_visual_name(kind), [kind](Object& root) { build_visual(root, kind); });
}

}  // namespace gb
