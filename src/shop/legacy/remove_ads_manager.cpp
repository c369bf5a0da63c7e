/*
 * Switches objects of two older shop panels as they are enabled, disabled or bought, leaving
 * unassigned references alone.
 */
#include "shop/legacy/remove_ads_manager.h"

#include <array>
#include <string>

#include "platform/core/object.h"
#include "platform/prefs/prefs.h"

namespace gb {

void RemoveAdsManager::on_enable() {
    if (effWin && effWin->active_self()) effWin->set_active(false);
}

void RemoveAdsManager::on_disable() {
    if (effWin && !effWin->active_self()) effWin->set_active(true);
}

void RemoveAdsManager::CallBackRemoveAds() {
    if (objBought) objBought->set_active(true);
    if (objNotBuy) objNotBuy->set_active(false);
}

void CheckPack::on_enable() {
    // The position gives the key, so objPack1 goes with "special_0" and objPack3 with "special_2";
    // reordering the array would hide the wrong offers.
    const std::array<Ref<Object>*, 3> packs = {&objPack1, &objPack2, &objPack3};
    for (size_t i = 0; i < packs.size(); ++i)
        if (*packs[i] && Prefs::get_int("special_" + std::to_string(i)) == 1) (*packs[i])->set_active(false);
}

}  // namespace gb
