#include "ui/forms/form_registry.h"

#include "map/level_screens/views/samples.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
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

void collect_open(const Scene& scene, std::vector<std::string>& out) {
    for (Object* root : scene.roots())
        for (FormBase* form : root->get_all_in_children<FormBase>()) out.push_back(form->object().name());
}
}  // namespace

const std::vector<RegisteredForm>& registered_forms() {
    static const std::vector<RegisteredForm> forms = {
        {"UIInternetDisconnect", open_internet_disconnect},
        {"FormPopupPlay", open_popup_play_sample},
        {"FormPopupWin", open_win_screen_sample},
        {"UIWatchVideoGiftBox", open_gift_box_sample},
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
