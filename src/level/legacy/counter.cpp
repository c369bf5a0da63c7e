/*
 * Turns counts into label text and lifts a score by a tween. The two formatters are static and
 * never touch label, which awake fills when the object has a text of its own.
 */
#include "level/legacy/counter.h"

#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/tools/digit_groups.h"

namespace gb {

void Counter::awake() {
    if (Text* own = get<Text>())
        label = *own;
    else
        log::debug("{}", object().name());
}

std::string Counter::GetPlus(int count) {
    return count <= 0 ? "+" : std::to_string(count);
}

std::string Counter::Convertnumber(const std::string& text) {
    return group_digits(text, '.');
}

void ScoreEventAnimator::Move() {
    auto* rect = get<RectTransform>();
    if (!rect) return;
    const glm::vec2 from = rect->anchored_position();
    // The callback tests this Ref on each call, since the element may be gone before the half
    // second is over.
    Ref<RectTransform> moved = *rect;
    tween::value(object(), from, from + glm::vec2(0, kRise), kSeconds, [moved](glm::vec2 at) {
        if (moved) moved->set_anchored_position(at);
    });
}

}  // namespace gb
