/*
 * Fills the update prompt each time it opens: the remote count is cut to what can be shown, then
 * each note passes through NoteShown on its way to its line. The button opens the store page and
 * closes the prompt.
 */
#include "map/menu/form_update.h"

#include <algorithm>
#include <iterator>

#include "net/remote_config_manager.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/localization/localization_manager.h"

namespace gb {

void FormUpdate::Open() {
    FormBase::Open();
    _Init();
}

int FormUpdate::LinesToShow(int remoteCount) const {
    const int lines = static_cast<int>(std::min(lstGrid.size(), lstText.size()));
    const int texts = static_cast<int>(std::size(HX_Interface::arrtxtUpdate));
    // With three lines and three texts, a remote count of 5 gives 3 and a negative one gives 0.
    // _Init indexes all three lists without further checks, so it relies on this bound.
    return std::clamp(remoteCount, 0, std::min(lines, texts));
}

std::string FormUpdate::NoteShown(int line, const std::string& note) {
    // Static because the table below keeps pointers to its strings.
    static const DataRemote defaults;
    const std::pair<const std::string*, Key> kBuiltIn[] = {{&defaults.TextInforUpdate1, Key::ImprovePerformance},
                                                           {&defaults.TextInforUpdate2, Key::ImproveGraphics},
                                                           {&defaults.TextInforUpdate3, Key::FixBugs}};
    if (line < 0 || line >= static_cast<int>(std::size(kBuiltIn))) return note;
    const auto& [builtIn, key] = kBuiltIn[line];
    // Only an exact match with the built-in text of the same line is translated. An edited note,
    // or a built-in one moved to another line, is shown as it came.
    if (note != *builtIn) return note;
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}

void FormUpdate::_Init() {
    const int count = LinesToShow(RemoteConfigManager::Config().CountInforUpdate);
    for (int i = 0; i < count; ++i) {
        if (lstGrid[i]) lstGrid[i]->set_active(true);
        if (lstText[i]) lstText[i]->set_text(NoteShown(i, HX_Interface::arrtxtUpdate[i]));
    }
}

void FormUpdate::_OnClick() {
    HX_Interface::OpenStorePage();
    Close();
}

}  // namespace gb
