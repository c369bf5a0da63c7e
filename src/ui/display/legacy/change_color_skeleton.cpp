/*
 * Drives two timed effects on one tint. The flash is a routine that starts itself again while
 * IsChange is set, and the countdown in update ends it. The pulse runs wholly in update, easing
 * alpha towards one bound until it is near, then turning. Both write the same colour, so a flash
 * running during a pulse also resets its alpha.
 */
#include "ui/display/legacy/change_color_skeleton.h"

#include <algorithm>

#include "platform/anim/looks.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr float kHitSeconds = 0.1f;
constexpr float kFinalSpeedFactor = 10;
// Frame times add up in floats; a countdown within a millisecond of its end is over, so that a flash does not
// start again for one frame at its very end.
constexpr float kTimeTolerance = 0.001f;
// Easing closes a share of the gap and may never quite arrive, so near counts as there: with the
// default bounds the pulse turns at 0.31 and 0.699.
constexpr float kHideMargin = 0.01f, kShowMargin = 0.001f;
}  // namespace

float ChangeColorSkeleton::alpha() const {
    return looks::color(object()).a;
}

void ChangeColorSkeleton::SetColor(Color color) {
    looks::set_color(object(), color);
}

void ChangeColorSkeleton::SetColor(float r, float g, float b, float a) {
    SetColor(Color{r, g, b, a});
}

void ChangeColorSkeleton::SetDefaultColor() {
    SetColor(Color::white());
}

void ChangeColorSkeleton::SetSkeletonAlpha(float value) {
    SetColor(looks::color(object()).with_alpha(std::clamp(value, 0.0f, 1.0f)));
}

void ChangeColorSkeleton::HideShow(float target, float speed) {
    // At speed 40 a frame of 0.016 s closes 0.64 of the gap; the clamp keeps a long frame from
    // overshooting the target.
    const float share = std::clamp(speed * Time::delta, 0.0f, 1.0f);
    SetSkeletonAlpha(alpha() + (target - alpha()) * share);
}

void ChangeColorSkeleton::StartAutoSetColor(float seconds) {
    // Set before the routine starts, because the routine reads it to decide whether to flash
    // again.
    IsChange = true;
    TimeChangeColor = seconds;
    start_routine(IEAutoColor());
}

void ChangeColorSkeleton::SetHitColor() {
    StartAutoSetColor(kHitSeconds);
}

void ChangeColorSkeleton::EndAutoSetColor() {
    IsChange = false;
    SetDefaultColor();
}

Routine ChangeColorSkeleton::IEAutoColor() {
    // The default 5 gives 0.05 s a half, so one whole flash takes 0.1 s, the length of a hit.
    const float half = speedAutoChangeColor / 100;
    SetColor(colorAuto);
    co_await seconds(half);
    SetDefaultColor();
    co_await seconds(half);
    if (IsChange) start_routine(IEAutoColor());
}

void ChangeColorSkeleton::AutoHideShow(float seconds, float end_alpha) {
    TimeHideShow = seconds;
    valueEndHideShow = end_alpha;
    IsHideShow = true;
    // A fully opaque skeleton starts by fading down, one already translucent by rising.
    IsHide = alpha() >= 1;
}

void ChangeColorSkeleton::EndHideShow() {
    IsHideShow = false;
    // This is a single step, not an ease: at the default speed the factor makes it 400 a second,
    // so a frame of 0.0025 s or more lands right on the end value.
    HideShow(valueEndHideShow, SpeedHideShow * kFinalSpeedFactor);
}

void ChangeColorSkeleton::update() {
    if (IsChange) {
        TimeChangeColor -= Time::delta;
        if (TimeChangeColor <= kTimeTolerance) EndAutoSetColor();
    }
    if (IsHideShow) step_pulse();
}

void ChangeColorSkeleton::step_pulse() {
    TimeHideShow -= Time::delta;
    if (TimeHideShow <= kTimeTolerance) {
        EndHideShow();
        return;
    }
    // The frame that turns the pulse leaves alpha alone; movement the other way begins on the next
    // one.
    if (IsHide && alpha() <= valueHide + kHideMargin) {
        IsHide = false;
        return;
    }
    if (!IsHide && alpha() >= valueShow - kShowMargin) {
        IsHide = true;
        return;
    }
    HideShow(IsHide ? valueHide : valueShow, SpeedHideShow);
}

}  // namespace gb
