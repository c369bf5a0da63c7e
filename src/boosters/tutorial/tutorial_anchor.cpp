#include "boosters/tutorial/tutorial_anchor.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"

namespace gb {

glm::vec2 tutorial_screen_point(const Object& target) {
    if (const auto* rect = target.get<RectTransform>()) {
        const Rect bounds = rect->screen_rect(InterfaceView::current());
        return bounds.center();
    }
    const Camera* eye = Camera::main();
    return eye ? eye->world_to_screen(glm::vec2(target.position())) : glm::vec2(0);
}

void place_on_screen(Object& shown, glm::vec2 screen) {
    auto* rect = shown.get<RectTransform>();
    const auto* parent = shown.parent() ? shown.parent()->get<RectTransform>() : nullptr;
    if (!rect || !parent) return;
    rect->set_anchored_position(parent->screen_to_local(InterfaceView::current(), screen));
}

namespace {
// Where a pointer without a target waits: far off every screen.
constexpr glm::vec2 kAway{-100000, -100000};
}  // namespace

void TutorialAnchor::on_enable() {
    if (find) target = find();
    Place();
}

// A board bubble pointed at may pop while the turn shows: the next one of its kind takes its place.
void TutorialAnchor::late_update() {
    if (find && !(target && target->active_in_hierarchy())) target = find();
    Place();
}

void TutorialAnchor::Place() {
    if (!(target && target->active_in_hierarchy())) {
        place_on_screen(object(), kAway);
        return;
    }
    place_on_screen(object(), tutorial_screen_point(*target));
    if (auto* rect = get<RectTransform>()) rect->set_anchored_position(rect->anchored_position() + offset);
}

}  // namespace gb
