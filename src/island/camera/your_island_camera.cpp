/*
 * Turns pointer, touch and wheel input into camera movement, and taps into calls on the building
 * hit. Each update first handles taps, then a pinch or a drag, then the wheel. The allowed range
 * of positions depends on the camera's size, so a size change is followed by RefreshLimits and,
 * where the view may have grown, by Clamp. Glides run as a routine on physics steps and receive a
 * target already clamped.
 */
#include "island/camera/your_island_camera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "island/island_base.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "ui/screen/camera_bounds_2d.h"

namespace gb {

void YourIslandCamera::awake() {
    if (!cam) cam = Ref<Camera>(get<Camera>());
    // Zoom eases towards targetZoom, so starting from the present size avoids a jump at the first
    // input.
    if (cam) targetZoom = cam->size;
    RefreshLimits();
    shortClick = false;
}

void YourIslandCamera::RefreshLimits() {
    if (!bounds || !cam) return;
    bounds->Initialize(*cam);
    maxXPositions = bounds->maxXlimit;
    maxYPositions = bounds->maxYlimit;
}

glm::vec3 YourIslandCamera::GetNewPosition(glm::vec3 p) const {
    const float z = cam ? cam->object().position().z : p.z;
    // Written out because std::clamp is undefined when the low bound exceeds the high one; here
    // such a range still gives one of its bounds. The camera's own z is kept, so a target's depth
    // has no effect.
    const auto clamp = [](float v, glm::vec2 range) { return v < range.x ? range.x : v > range.y ? range.y : v; };
    return {clamp(p.x, maxXPositions), clamp(p.y, maxYPositions), z};
}

void YourIslandCamera::Clamp() {
    if (cam) cam->object().set_position(GetNewPosition(cam->object().position()));
}

glm::vec3 YourIslandCamera::PointerWorld() const {
    return cam ? glm::vec3(cam->screen_to_world(Input::pointer()), 0) : glm::vec3(0);
}

void YourIslandCamera::update() {
    if (!cam) return;
    DoubleClick();
    const bool over = Input::pointer_over_interface();
    if (Input::pointer_down() && !over) touchStart = PointerWorld();
    if (Input::touch_count() == 2) {
        Touch();
    } else if (Input::pointer_held() && !over) {
        // Keeps the grabbed world point under the pointer. Grabbed at x = 3 with the pointer now
        // over x = 5, the camera moves by -2.
        const glm::vec3 moved = cam->object().position() + touchStart - PointerWorld();
        cam->object().set_position(GetNewPosition(moved));
    }
    if (Input::wheel() != 0) Zoom(Input::wheel());
}

void YourIslandCamera::Touch() {
    const auto& touches = Input::touches();
    const glm::vec2 a = touches[0].position, b = touches[1].position;
    // Taking off each finger's delta gives last frame's distance. Fingers 150 apart before and 200
    // now yield 50 * 0.01 = 0.5, a zoom in.
    const float before = glm::length((a - touches[0].delta) - (b - touches[1].delta));
    const float now = glm::length(a - b);
    Zoom((now - before) * kPinchScale);
}

// A positive increment shrinks the size. A step of 1 lowers the target from 11 to 8; at 0.02 s per
// frame t is 0.2, so the size goes from 11 to 10.4. cam must be set, which update has checked.
void YourIslandCamera::Zoom(float increment) {
    targetZoom = std::clamp(targetZoom - zoomTactor * increment, zoomMin, zoomMax);
    const float t = std::clamp(Time::delta * zoomSpeed, 0.0f, 1.0f);
    cam->size += (targetZoom - cam->size) * t;
    RefreshLimits();
    Clamp();
}

Object* YourIslandCamera::HitAtPointer() const {
    // A ray of zero length tests just the point under the pointer. The layer is checked
    // afterwards, so a hit on an excluded layer means no target.
    const RaycastHit hit = Physics::raycast(glm::vec2(PointerWorld()), {0, 0}, 0);
    if (!hit || !hit.object) return nullptr;
    if (((layerMaskClick >> hit.object->layer()) & 1u) == 0) return nullptr;
    return hit.object.get();
}

// Counts presses from the first one. A second press within clickDelay (0.3 s) is a double tap; a
// single tap is acted on only after that delay, when no second press can follow. Pressed at 0 and
// released at 0.1, it fires on the first frame from 0.3 on. True means a double tap was taken,
// even over empty ground.
bool YourIslandCamera::DoubleClick() {
    const double now = Time::time;
    if (Input::pointer_down() && !Input::pointer_over_interface()) {
        shortClick = false;
        clicked += 1;
        if (clicked == 1) clickTime = now;
    }
    if (now - clickTime < clickDelay && clicked > 1) {
        clicked = 0;
        clickTime = 0;
        log::debug("=======================> double click");
        Object* hit = HitAtPointer();
        if (!hit) return true;
        MoveTarget(hit->position());
        // The tween can outlive this component, so its callbacks hold a Ref and test it.
        tween::ortho_size(cam->object(), zoomMin, kDoubleTapZoomSeconds)
            .on_update([self = Ref<YourIslandCamera>(*this)] {
                if (self) self->UpdateZoomCam();
            })
            .on_complete([self = Ref<YourIslandCamera>(*this)] {
                if (self) self->DoneZoomCam();
            });
        if (auto* building = hit->get<IslandBase>()) building->_DoubleClick();
        return true;
    }
    if (clicked > 2) {
        clicked = 0;
    } else if (clicked > 0 && now - clickTime >= clickDelay) {
        // A press still held when the delay ends has shortClick false and is dropped, which keeps
        // long drags from counting as taps.
        if (clicked == 1 && shortClick) {
            log::debug("===============> click");
            if (Object* hit = HitAtPointer()) {
                log::debug("================> One click: {}", hit->name());
                MoveTarget(hit->position());
                if (auto* building = hit->get<IslandBase>()) building->_Click();
            }
        }
        clicked = 0;
    }
    if (Input::pointer_up() && !Input::pointer_over_interface()) shortClick = true;
    return false;
}

void YourIslandCamera::MoveTarget(glm::vec3 target) {
    // Two glides at once would pull the camera towards different targets. The clamp happens here,
    // as IEMove writes positions unchecked.
    m_glide.stop();
    m_glide = start_routine(IEMove(GetNewPosition(target)));
}

Routine YourIslandCamera::IEMove(glm::vec3 target) {
    const auto distance = [](glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); };
    if (!cam || distance(cam->object().position(), target) <= kArrived) co_return;
    co_await physics_step();
    while (cam) {
        const glm::vec3 p = cam->object().position();
        // Each step covers a share of the remaining way: at 0.02 s that is 20%, so a distance of 1
        // becomes 0.8, then 0.64. Capping t at 1 prevents overshooting after a long frame.
        const float t = std::clamp(Time::delta * moveSpeed, 0.0f, 1.0f);
        cam->object().set_position(glm::vec3(p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, p.z));
        if (distance(p, target) <= kArrived) co_return;
        co_await physics_step();
    }
}

void YourIslandCamera::SetZoomTutorial() {
    if (!cam) return;
    cam->size = kTutorialSize;
    // The new size changes the limits, so they are refreshed before the position is clamped to
    // them.
    RefreshLimits();
    Clamp();
}

}  // namespace gb
