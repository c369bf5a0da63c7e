/*
 * Fills one row by opening the icon of the wanted type and closing the others, so a type without
 * an icon leaves them all closed.
 */
#include "map/level_screens/booster_child.h"

#include "map/level_screens/booster_type.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"

namespace gb {

void BoosterChild::Init(BoostType type, const std::string& name, const std::string& description) {
    for (const auto& icon : lstIcon) {
        if (!icon) continue;
        if (icon->Type() == type)
            icon->Open();
        else
            icon->Close();
    }
    if (txtName) txtName->set_text(unicode::upper(name));
    if (txtDescription) txtDescription->set_text(description);
}

}  // namespace gb
