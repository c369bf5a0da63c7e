/*
 * Fades the square by timers and tweens that drive one fill amount. Enabling resets it and
 * schedules Close; Disable tweens it to 1 and schedules Hide, which also deactivates the object.
 */
#include "level/square_script.h"

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/circle_cover.h"

namespace gb {

namespace {
constexpr glm::vec3 kShownAt{0, -4.14f, 0};
constexpr glm::vec3 kHiddenAt{0, -1000, 0};
}  // namespace

void SquareScript::on_enable() {
    Spread();
}

void SquareScript::Spread() {
    UpdateFillAmount(kStartFill);
    // Without this, a second Spread within the delay would leave two Close calls pending.
    cancel(&SquareScript::Close);
    after(kSpreadDelay, &SquareScript::Close);
}

void SquareScript::Close() {
    object().set_position(kShownAt);
    tween::value(object(), fillAmount, kSpreadFill, kSpreadSeconds, [self = Ref<SquareScript>(this)](float v) {
        if (self) self->UpdateFillAmount(v);
    });
}

void SquareScript::UpdateFillAmount(float amount) {
    fillAmount = amount;
    if (_circleFade) _circleFade->offset = amount;
}

void SquareScript::Disable() {
    tween::value(object(), fillAmount, 1, kDisableSeconds, [self = Ref<SquareScript>(this)](float v) {
        if (self) self->UpdateFillAmount(v);
    });
    cancel(&SquareScript::Hide);
    after(kDisableSeconds, &SquareScript::Hide);
}

void SquareScript::Hide() {
    // Parked far below, the square stays there when enabled again until Close brings it back.
    object().set_position(kHiddenAt);
    object().set_active(false);
}

}  // namespace gb
