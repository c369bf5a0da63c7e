/*
 * Supplies the building blocks that the prompt views combine: centre-anchored rectangles, a
 * panel's pair of tweens and a looping Jack.
 */
#include "map/prompts/views/prompt_parts.h"

#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
constexpr float kPopSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kSmall = 0.6f;
}  // namespace

RectSpec centre_rect(glm::vec2 at, glm::vec2 size) {
    // Both anchors meet in the middle, so the size is taken as given and does not stretch with the
    // parent.
    return {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = at, .size = size};
}

TweenSet& pop_tweens(Object& object) {
    auto& tweens = object.add<TweenSet>();
    // Each step names its start, so a restart does not depend on the scale the last run left:
    // "Open" after "Close" begins at 0.6, not 0.
    tweens.add("Open", TweenStep::scale(1, kPopSeconds, {.ease = Ease::OutBack}).from(kSmall));
    tweens.add("Close", TweenStep::scale(0, kShrinkSeconds, {.ease = Ease::InBack}).from(1.0f));
    return tweens;
}

void add_jack(Object& parent, glm::vec2 at, float scale, const char* animation) {
    Object& spot = kit::element(parent, "Jack", centre_rect(at, {220, 220}));
    spot.set_local_scale(scale);
    auto& jack = spot.add<SkeletonGraphic>("jack");
    if (jack.valid()) jack.skeleton().set_animation(0, animation, true);
}

}  // namespace gb
