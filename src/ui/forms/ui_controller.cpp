/*
 * Turns show and hide requests into Animator parameters and reports when the motion is over. With
 * a graph, set_isShow only starts the motion, and OnShow or OnHide comes later, when the motion's
 * end is reported; without one, they run inside the call. Callbacks given to Show or Hide are
 * raised once and dropped, while the onShow and onHide lists stay.
 */
#include "ui/forms/ui_controller.h"

#include <stdexcept>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace gb {

namespace {
constexpr const char* kIsShow = "Is Show";
constexpr const char* kPlay = "Play";
constexpr const char* kToSelf = "Can Transition To Self";
}  // namespace

UIController::PlayAsync::PlayAsync(UIController& controller, bool show)
    : m_Obj(controller), m_ObjName(controller.object().name() + " (UIController)") {
    // The callback shares ownership of the flag, so it can still set it after this wait object is
    // gone.
    auto done = [flag = m_IsDone] { *flag = true; };
    show ? controller.Show(done) : controller.Hide(done);
}

bool UIController::PlayAsync::keep_waiting() {
    if (!m_Obj) throw std::runtime_error(m_ObjName + " is be destroy, you can't keep waiting.");
    return !*m_IsDone;
}

Animator* UIController::animator() {
    // A failed lookup is remembered too, so an Animator added after the first call is not found.
    if (!m_looked_up) {
        m_animator = get<Animator>();
        m_looked_up = true;
    }
    return m_animator.get();
}

bool UIController::has_graph() {
    return animator() && animator()->has_controller();
}

bool UIController::isShowAsked() {
    return has_graph() ? animator()->get_bool(kIsShow) : isShowWhenNoController;
}

bool UIController::isShow() {
    if (!has_graph()) return isShowWhenNoController;
    return animator()->initialized() && animator()->get_bool(kIsShow);
}

void UIController::set_isShow(bool shown) {
    if (!has_graph()) {
        isShowWhenNoController = shown;
        shown ? OnShow() : OnHide();
        return;
    }
    // The direction is set before the trigger, so the graph sees the new value when it reacts to
    // "Play".
    animator()->set_bool(kIsShow, shown);
    animator()->set_trigger(kPlay);
}

bool UIController::isPlaying() {
    if (!has_graph() || !animator()->initialized()) return false;
    const AnimatorStateInfo state = animator()->current_state(0);
    return (state.is_name("Show") || state.is_name("Hide")) && state.normalized_time < 1.0f;
}

bool UIController::canTransitionToSelf() {
    // Without a running graph a repeated Show is not held back and goes through set_isShow again.
    if (!has_graph() || !animator()->initialized()) return true;
    return animator()->get_bool(kToSelf);
}

void UIController::Show() {
    if (!canTransitionToSelf() && isShow()) {
        // Already shown and at rest, no motion will end, so the waiting callbacks are raised now.
        // If the motion still plays, its own end raises them.
        if (!isPlaying()) OnShow();
        return;
    }
    if (!object().active_self()) {
        // Activating the object leads to on_enable, which would call Show a second time. If this
        // happens in frame 120, on_enable finds 120 stored, skips its Show and sets the mark back
        // to -1.
        lastShowAtFrame = Time::frame;
        object().set_active(true);
    }
    set_isShow(true);
}

void UIController::Hide() {
    if (!canTransitionToSelf() && !isShow()) {
        if (!isPlaying()) OnHide();
        return;
    }
    set_isShow(false);
}

void UIController::Show(std::function<void()> callback) {
    // Added before Show, because without a graph OnShow is raised inside that call.
    if (callback) m_OnShowDisposable.add(std::move(callback));
    Show();
}

void UIController::Hide(std::function<void()> callback) {
    if (callback) m_OnHideDisposable.add(std::move(callback));
    Hide();
}

void UIController::on_enable() {
    if (showOnActivate && Time::frame != lastShowAtFrame) Show();
    lastShowAtFrame = -1;
}

void UIController::OnShow() {
    m_OnShow.raise(*this);
    m_OnShowDisposable.raise(*this);
    m_OnShowDisposable.clear();
}

void UIController::OnHide() {
    switch (onHideAction) {
        case OnHideAction::Destroy: Object::destroy(object()); break;
        case OnHideAction::Disable:
            if (Animator* motion = animator()) motion->reset();
            object().set_active(false);
            break;
        case OnHideAction::None: break;
    }
    // Listeners run after the action, so with Disable they find the object already inactive.
    m_OnHide.raise(*this);
    m_OnHideDisposable.raise(*this);
    m_OnHideDisposable.clear();
}

}  // namespace gb
