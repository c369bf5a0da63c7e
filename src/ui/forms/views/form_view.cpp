/*
 * Fills in the parts FormBase works with, then puts the popup to rest. The panel must already
 * carry an Animator, since it is used without a check.
 */
#include "ui/forms/views/form_view.h"

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/forms/form_base.h"
#include "ui/forms/ui_controller.h"
#include "ui/kit/style.h"
#include "ui/screen/popup_fitters.h"
#include "ui/screen/views/popup_motion_sets_view.h"

namespace gb {

void wire_form(FormBase& form, const kit::PopupParts& parts) {
    parts.panel.get<Animator>()->set_controller(form_popup_motion());
    // The run's motion set for the screen's class, taken now, before anything can open the form.
    auto& by_screen = parts.panel.add<ChangeAnimatorPopup>();
    if (AnimatorManager::current) by_screen.SetAnimatorByScreen();

    form.uiController = parts.panel.add<UIController>();
    form.imgPanelHide = parts.dim;
    form.clipOpen = kit::style::kOpenSound;
    form.clipClose = kit::style::kCloseSound;
    form.clipBtnClick = kit::style::kClick;
    // A popup built without a close button needs another way to call Close.
    if (parts.close) parts.close->on_click.add(form, &FormBase::Close);

    // The panel rests inactive as well as the root: FormBase::Open activates the root, and
    // UIController::Show then activates the panel.
    parts.panel.set_active(false);
    parts.root.set_active(false);
}

}  // namespace gb
