/*
 * Init stores the cost, activates the marker's object and writes the cost as plain digits; a
 * marker without a text still opens.
 */
#include "island/info/construction_upgrade.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

void ConstructionUpgrade::Init(int cost) {
    star = cost;
    Open();
    SetStar();
}

void ConstructionUpgrade::Open() {
    object().set_active(true);
}

void ConstructionUpgrade::Close() {
    object().set_active(false);
}

void ConstructionUpgrade::SetStar() {
    if (txtStar) txtStar->set_text(std::to_string(star));
}

}  // namespace gb
