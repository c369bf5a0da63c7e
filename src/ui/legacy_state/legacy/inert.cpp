/*
 * Wipes the whole preference store, saved language and first-launch marker included.
 */
#include "ui/legacy_state/legacy/inert.h"

#include "platform/prefs/prefs.h"

namespace gb {

void MenuItems::NewMenuOption() {
    Prefs::erase_all();
}

}  // namespace gb
