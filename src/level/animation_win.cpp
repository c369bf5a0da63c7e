/*
 * Runs the win character in two halves joined by a skeleton event. `on_enable` tucks the side
 * pieces away and starts the opening; `evenSkeleton` ignores every event but `EndOpen`, then
 * starts the loop, the sound and the slides.
 */
#include "level/animation_win.h"

#include "data/variable_system.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/ui/rect_transform.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr glm::vec2 kLeftRest{-262, 87}, kRightRest{249, 84};

void Slide(RectTransform& rect, glm::vec2 to, float delay) {
    // The tween may outlast the rect, so it holds a Ref and tests it at each step.
    Ref<RectTransform> target(rect);
    tween::value(rect.object(), rect.anchored_position(), to, AnimationWin::kSlideSeconds,
                 [target](glm::vec2 at) {
                     if (target) target->set_anchored_position(at);
                 },
                 {.delay = delay, .ease = Ease::InOutQuad});
}

// A side piece waits hidden behind the character, level with its place, until the opening ends.
void Tuck(const Ref<Object>& piece, const Ref<RectTransform>& rect, glm::vec2 rest) {
    if (piece) piece->set_active(false);
    if (!rect) return;
    // A slide left over from an earlier showing would otherwise go on moving the piece out of its
    // tucked place.
    tween::kill(rect->object());
    rect->set_anchored_position({0, rest.y});
}
}  // namespace

void AnimationWin::on_enable() {
    Tuck(Left, recLeft, kLeftRest);
    Tuck(Right, recRight, kRightRest);
    m_graphic = get<SkeletonGraphic>();
    // Without a valid skeleton the side pieces simply stay tucked.
    if (!m_graphic || !m_graphic->valid()) return;
    Skeleton& skeleton = m_graphic->skeleton();
    skeleton.clear_tracks();
    skeleton.set_to_setup_pose();
    skeleton.set_animation(0, Opening, false);
    skeleton.subscribe(*this, &AnimationWin::evenSkeleton);
}

void AnimationWin::evenSkeleton(const SkeletonEvent& event) {
    if (event.name != EndOpen) return;
    if (m_graphic) m_graphic->skeleton().set_animation(0, Like, true);
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->Pandawin);
    if (Left) Left->set_active(true);
    if (recLeft) Slide(*recLeft, kLeftRest, 0);
    if (Right) Right->set_active(true);
    // Delayed by one slide's length: the left piece moves from 0 to 0.5 s, the right from 0.5 to 1
    // s.
    if (recRight) Slide(*recRight, kRightRest, kSlideSeconds);
}

}  // namespace gb
