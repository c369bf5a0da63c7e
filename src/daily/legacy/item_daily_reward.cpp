/*
 * Switches a calendar cell between three looks by showing or hiding its button, light and done
 * mark, and opens a shop on the tab of the saved character. The looks depend on nothing saved; the
 * caller picks one.
 */
#include "daily/legacy/item_daily_reward.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "ui/forms/legacy/tabs_controller.h"

namespace gb {

void ItemDailyReward::NotOpen() {
    set_shown(btnGet, false);
    set_shown(objLight, false);
    set_shown(objDone, false);
    // Only the height changes, x is kept: the amount sits at -83.1 here and at -30 when there is a
    // gift to take.
    if (recTxtCoin) recTxtCoin->set_anchored_position({recTxtCoin->anchored_position().x, kCoinLow});
}

void ItemDailyReward::Opened() {
    set_shown(btnGet, false);
    set_shown(objLight, false);
    set_shown(objDone, true);
    if (recTxtCoin) recTxtCoin->set_anchored_position({recTxtCoin->anchored_position().x, kCoinLow});
}

void ItemDailyReward::OnGet() {
    log::debug("OnGet__{}", object().name());
    set_shown(btnGet, true);
    set_shown(objLight, true);
    set_shown(objDone, false);
    if (recTxtCoin) recTxtCoin->set_anchored_position({recTxtCoin->anchored_position().x, kCoinHigh});
}

// The saved character picks the tab: 0, 1, 2 and 3 show tabs 0, 2, 1 and 3.
void FashionShop::on_enable() {
    constexpr int kTabs[] = {0, 2, 1, 3};
    const int id = Prefs::get_int("CharId");
    // An id outside 0 to 3 would read past kTabs, so the tab is then left unchanged.
    if (Tab && id >= 0 && id < 4) Tab->changTab(kTabs[id]);
}

}  // namespace gb
