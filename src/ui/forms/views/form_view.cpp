#include "ui/forms/views/form_view.h"

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/forms/form_base.h"
#include "ui/forms/ui_controller.h"
#include "ui/forms/ui_controller_state_machine.h"
#include "ui/kit/style.h"

namespace gb {

void wire_form(FormBase& form, const kit::PopupParts& parts) {
    auto motion = kit::popup_motion();
    // The form plays its own close sound as it goes; the kit's swish on hiding would double it.
    motion->state("Hide")->behaviours.clear();
    watch_popup_states(*motion);
    parts.panel.get<Animator>()->set_controller(motion);

    form.uiController = parts.panel.add<UIController>();
    form.imgPanelHide = parts.dim;
    form.clipOpen = kit::style::kOpenSound;
    form.clipClose = kit::style::kCloseSound;
    form.clipBtnClick = kit::style::kClick;
    if (parts.close) parts.close->on_click.add(form, &FormBase::Close);

    parts.panel.set_active(false);
    parts.root.set_active(false);
}

}  // namespace gb
