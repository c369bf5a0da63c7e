/*
 * Fills the panel's rows from the level's boosters. Init() filters the keys down to start
 * boosters, then gives each slot in turn a booster or hides it, so slots left over from a longer
 * list do not stay visible.
 */
#include "shop/ui_booster_information.h"

#include <algorithm>
#include <array>

#include "data/download/game_managers.h"
#include "map/level_screens/booster_child.h"
#include "platform/core/object.h"

namespace gb {

namespace {
// Only membership counts here; the order of the rows comes from the map passed in.
constexpr std::array kStartBoosters = {BoostType::ThreeBallShow, BoostType::ShowMoreWay, BoostType::LockDevil,
                                       BoostType::LockDead,      BoostType::LocksubHolo, BoostType::ThreeBallsBoost};
}  // namespace

void UIBoosterInformation::Init(const OrderedMap<BoostType, bool>& boosters) {
    ActiveBooster(boosters);
}

std::vector<BoostType> UIBoosterInformation::GetBoostersType(const OrderedMap<BoostType, bool>& boosters) {
    std::vector<BoostType> types;
    for (const auto& [type, locked] : boosters)
        if (std::find(kStartBoosters.begin(), kStartBoosters.end(), type) != kStartBoosters.end())
            types.push_back(type);
    return types;
}

void UIBoosterInformation::ActiveBooster(const OrderedMap<BoostType, bool>& boosters) {
    // With nothing to list or no rows to fill, the panel is left as it was.
    if (objBoosters.empty() || boostersChild.empty() || boosters.empty()) return;
    const std::vector<BoostType> types = GetBoostersType(boosters);
    // A list longer than the slots changes nothing, rather than showing only part of it.
    if (types.empty() || types.size() > objBoosters.size()) return;
    const auto managers = GameManagers::Instance();
    for (size_t k = 0; k < objBoosters.size(); ++k) {
        if (!objBoosters[k]) continue;
        const bool shown = k < types.size();
        objBoosters[k]->set_active(shown);
        // A slot may lack its child; it is then still shown or hidden, but gets no text.
        if (!shown || k >= boostersChild.size() || !boostersChild[k]) continue;
        // Without the managers the row still appears, with an empty name and description.
        const std::string name = managers ? managers->GetBoosterName(types[k]) : std::string();
        const std::string description = managers ? managers->GetBoosterDescription(types[k]) : std::string();
        boostersChild[k]->Init(types[k], name, description);
    }
}

void UIBoosterInformation::_OffPopup() {
    // Switches the object off directly, without the click sound or the form's Close() that
    // _CloseClick() goes through.
    object().set_active(false);
}

void UIBoosterInformation::_CloseClick() {
    PlaySound(clipBtnClick);
    Close();
}

}  // namespace gb
