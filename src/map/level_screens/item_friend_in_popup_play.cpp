#include "map/level_screens/item_friend_in_popup_play.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/variable_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/tools/bot_names.h"

namespace gb {

namespace {
constexpr size_t kRowsPerLevel = 3;
// Steps through a name table coprime with its length, so that neighbouring seeds land far apart and distinct seeds
// below the table's length never share a name.
constexpr size_t kFirstStep = 7919, kFamilyStep = 4801;
}  // namespace

std::string ItemFriendInPopupPlay::RivalName(int level, int row) {
    const std::vector<std::string_view>& first = bot_names::first_names();
    const std::vector<std::string_view>& family = bot_names::family_names();
    const size_t seed = static_cast<size_t>(std::max(level, 0)) * kRowsPerLevel + static_cast<size_t>(std::max(row, 0));
    return std::string(first[seed * kFirstStep % first.size()]) + " " +
           std::string(family[seed * kFamilyStep % family.size()]);
}

void ItemFriendInPopupPlay::ResetStates() {
    if (avtDefault) avtDefault->set_active(true);
    if (mask) mask->set_active(false);
    if (txtName) txtName->set_text(RivalName(VariableSystem::levelCurrent, id));
    if (txtScore) txtScore->set_text("0");
    if (imgAvt) imgAvt->set_picture({});
}

}  // namespace gb
