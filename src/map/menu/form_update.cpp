#include "map/menu/form_update.h"

#include <algorithm>
#include <iterator>

#include "net/remote_config_manager.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"

namespace gb {

void FormUpdate::Open() {
    FormBase::Open();
    _Init();
}

int FormUpdate::LinesToShow(int remoteCount) const {
    const int lines = static_cast<int>(std::min(lstGrid.size(), lstText.size()));
    const int texts = static_cast<int>(std::size(HX_Interface::arrtxtUpdate));
    return std::clamp(remoteCount, 0, std::min(lines, texts));
}

void FormUpdate::_Init() {
    const int count = LinesToShow(RemoteConfigManager::Config().CountInforUpdate);
    for (int i = 0; i < count; ++i) {
        if (lstGrid[i]) lstGrid[i]->set_active(true);
        if (lstText[i]) lstText[i]->set_text(HX_Interface::arrtxtUpdate[i]);
    }
}

void FormUpdate::_OnClick() {
    HX_Interface::OpenStorePage();
    Close();
}

}  // namespace gb
