#include "ui/forms/form_registry.h"

#include "map/menu/form_policy.h"
#include "map/menu/form_update.h"
#include "map/views/menu_view.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/forms/form_base.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/forms/views/internet_disconnect_view.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
void open_internet_disconnect(Object& canvas) {
    internet_disconnect_view(canvas).Init(
        LocalizationManager::Install().GetLocalizedValue(Key::ConnectInternetToContinue));
}

// With all three lines of news, as the longest prompt reads.
void open_update(Object& canvas) {
    FormUpdate& form = update_view(canvas);
    form.Open();
    for (size_t i = 0; i < form.lstGrid.size(); ++i) {
        form.lstGrid[i]->set_active(true);
        form.lstText[i]->set_text(HX_Interface::arrtxtUpdate[i]);
    }
}

void collect_open(const Scene& scene, std::vector<std::string>& out) {
    for (Object* root : scene.roots())
        for (FormBase* form : root->get_all_in_children<FormBase>()) out.push_back(form->object().name());
}
}  // namespace

const std::vector<RegisteredForm>& registered_forms() {
    static const std::vector<RegisteredForm> forms = {
        {"UIInternetDisconnect", open_internet_disconnect},
        {"FormPolicy", [](Object& canvas) { policy_view(canvas).Open(); }},
        {"FormUpdate", open_update},
    };
    return forms;
}

std::vector<std::string> open_form_classes() {
    std::vector<std::string> open;
    collect_open(Scenes::active(), open);
    collect_open(Scenes::kept(), open);
    return open;
}

}  // namespace gb
