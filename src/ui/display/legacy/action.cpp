/*
 * Starts tweens of an element's local position. The By forms turn a distance into a target and
 * hand it to the To forms, which pass the tween and the completion on to finish.
 */
#include "ui/display/legacy/action.h"

#include "platform/anim/tween.h"
#include "platform/core/object.h"

namespace gb {

namespace {
void finish(Tween tween, Action::Done done) {
    // Calling an empty std::function throws, so a missing completion is not attached.
    if (done) tween.on_complete(std::move(done));
}
}  // namespace

void Action::MoveToX(Object& element, float x, float seconds, Done done) {
    finish(tween::move_local_x(element, x, seconds), std::move(done));
}

void Action::MoveToY(Object& element, float y, float seconds, Done done) {
    finish(tween::move_local_y(element, y, seconds), std::move(done));
}

void Action::MoveTo(Object& element, float x, float y, float seconds, Done done) {
    finish(tween::move_local(element, glm::vec3(x, y, 0), seconds), std::move(done));
}

void Action::MoveByX(Object& element, float dx, float seconds, Done done) {
    // The target is fixed at the moment of the call: from x = 10, a dx of 5 heads for 15, wherever
    // the element is moved meanwhile.
    MoveToX(element, element.local_position().x + dx, seconds, std::move(done));
}

void Action::MoveByY(Object& element, float dy, float seconds, Done done) {
    MoveToY(element, element.local_position().y + dy, seconds, std::move(done));
}

void Action::MoveBy(Object& element, float dx, float dy, float seconds, Done done) {
    const glm::vec3 at = element.local_position();
    MoveTo(element, at.x + dx, at.y + dy, seconds, std::move(done));
}

}  // namespace gb
