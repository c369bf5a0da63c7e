/*
 * Sends the object along path1 and, when that tween completes, back along path2, with a shrink and
 * a grow laid over each crossing. A negative x scale mirrors it for the way back.
 */
#include "level/legacy/movescript.h"

#include "platform/anim/tween.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr float kBig = 1.3f, kSmall = 0.9f;
constexpr float kBackAfter = 0.1f;
}  // namespace

void movescript::update() {
    // Frame 0 is left out because start already begins a swim.
    if (Time::frame > 0 && Time::frame % kEvery == 0) Swim();
}

void movescript::Breathe(float sign, float delay) {
    tween::scale(object(), glm::vec2(sign * kSmall, kSmall), kResize,
                 {.delay = delay + kShrinkAfter, .ease = Ease::InOutQuad});
    // The grow tween waits for the shrink: a second scale tween would replace the first at once.
    after(delay + kGrowAfter, [self = Ref<movescript>(*this), sign] {
        // On the way out this starts at 10 s and lasts 10 s, so it ends with the 20 s crossing.
        // The sign keeps a mirrored object mirrored.
        if (self) tween::scale(self->object(), glm::vec2(sign * kBig, kBig), kResize, {.ease = Ease::InOutQuad});
    });
}

void movescript::Swim() {
    if (path1.empty()) return;
    object().set_local_scale(kBig);
    tween::path(object(), path1, kCross, {.ease = Ease::Linear}).on_complete([self = Ref<movescript>(*this)] {
        if (self) self->SwimBack();
    });
    Breathe(1, 0);
}

void movescript::SwimBack() {
    object().set_local_scale(glm::vec2(-kBig, kBig));
    if (path2.empty()) return;
    tween::path(object(), path2, kCross, {.delay = kBackAfter, .ease = Ease::Linear});
    Breathe(-1, kBackAfter);
}

}  // namespace gb
