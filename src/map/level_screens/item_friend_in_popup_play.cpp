#include "map/level_screens/item_friend_in_popup_play.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

void ItemFriendInPopupPlay::ResetStates() {
    if (avtDefault) avtDefault->set_active(true);
    if (mask) mask->set_active(false);
    if (txtName) txtName->set_text("Player" + std::to_string(id));
    if (txtScore) txtScore->set_text("0");
    if (imgAvt) imgAvt->set_picture({});
}

}  // namespace gb
