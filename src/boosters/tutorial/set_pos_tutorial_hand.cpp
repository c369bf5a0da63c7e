#include "boosters/tutorial/set_pos_tutorial_hand.h"

#include "boosters/tutorial/tutorial_anchor.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "ui/screen/fix_resolution_canvas.h"

namespace gb {

void SetPosTutorialHand::awake() {
    indexScreen = FixResolutionCanvas::screen_class_now();
}

// Placed each time it shows, since the hands of board cells point at bubbles that move between turns.
void SetPosTutorialHand::on_enable() {
    if (find) ObjNeedTutorial = find();
    // A hand that lives on its target (the shop's free item, over the shop) only takes its shift.
    if (ObjNeedTutorial && ObjNeedTutorial.get() == object().parent()) {
        if (object().child_count() > 0) object().child(0).set_active(true);
        if (auto* rect = get<RectTransform>()) rect->set_anchored_position(kFingerShift);
        return;
    }
    const bool found = ObjNeedTutorial && ObjNeedTutorial->active_in_hierarchy();
    if (object().child_count() > 0) object().child(0).set_active(found);
    if (!found) return;
    const glm::vec2 screen = tutorial_screen_point(*ObjNeedTutorial);
    place_on_screen(object(), screen);
    auto* rect = get<RectTransform>();
    if (!rect) return;
    rect->set_anchored_position(rect->anchored_position() + kFingerShift);
    log::debug("tutorial hand {} on {} at ({}, {}), screen class {}", object().name(), ObjNeedTutorial->name(),
               screen.x, screen.y, indexScreen);
}

}  // namespace gb
