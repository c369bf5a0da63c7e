/*
 * Both turners keep an angle, advance it in update and redraw through show_turned from the scale
 * saved in awake.
 */
#include "ui/display/legacy/turners.h"

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "ui/display/axis_turn.h"

namespace gb {

namespace {
constexpr float kSpinDegreesPerSecond = 100;
}

void Rotator::awake() {
    // Saved before the first update, which overwrites the object's scale with a squashed one.
    m_rest_scale = object().local_scale();
}

void Rotator::update() {
    time += Time::delta;
    const float swing = curve.empty() ? 0 : sample(curve, time).x;
    m_turn += swing * speed;
    show_turned(object(), {0, m_turn, 0}, m_rest_scale);
}

void Rotate::awake() {
    m_rest_scale = object().local_scale();
}

void Rotate::start() {
    // show_turned sets the z rotation too, so without this the authored tilt would be lost.
    angle.z = object().local_rotation();
}

void Rotate::update() {
    angle.y += kSpinDegreesPerSecond * Time::delta;
    show_turned(object(), angle, m_rest_scale);
}

}  // namespace gb
