/*
 * Gives a frame its opening and closing scale tweens and hides an object when the closing one
 * completes. panel_tweens hides the panel itself; popup_tweens scales the panel but hides the root
 * around it, which it also deactivates at once.
 */
#include "island/views/island_popups.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"

namespace gb {

namespace {
constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.22f;
}

TweenSet& panel_tweens(Object& panel) {
    auto& tweens = panel.add<TweenSet>();
    // The explicit start makes each opening grow from 0.2, whatever scale the frame was left at.
    tweens.add("Open", TweenStep::scale(1, kOpenSeconds, {.ease = Ease::OutBack}).from(glm::vec2{0.2f, 0.2f}));
    tweens.add("Close", TweenStep::scale(0.2f, kCloseSeconds, {.ease = Ease::InBack}));
    tweens.on_complete("Close", [p = Ref<Object>(panel)] {
        if (p) p->set_active(false);
    });
    return tweens;
}

TweenSet& popup_tweens(const kit::PopupParts& parts) {
    auto& tweens = parts.panel.add<TweenSet>();
    tweens.add("Open", TweenStep::scale(1, kOpenSeconds, {.ease = Ease::OutBack}).from(glm::vec2{0.2f, 0.2f}));
    tweens.add("Close", TweenStep::scale(0.2f, kCloseSeconds, {.ease = Ease::InBack}));
    tweens.on_complete("Close", [root = Ref<Object>(parts.root)] {
        if (root) root->set_active(false);
    });
    parts.root.set_active(false);
    return tweens;
}

}  // namespace gb
