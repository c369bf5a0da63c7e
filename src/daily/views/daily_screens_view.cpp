/*
 * Creates the daily screens for each scene and hands them to the controller that opens them. On
 * the map, the screens are built first, because the bottom bar's buttons are then bound to their
 * Open methods. Bar buttons are found by role, and a missing one leaves its screen built but
 * without that way in.
 */
#include "daily/views/daily_screens_view.h"

#include "daily/form_daily_reward.h"
#include "daily/form_mission.h"
#include "daily/free_coins/form_free_coin.h"
#include "daily/views/daily_reward_view.h"
#include "daily/views/free_coin_view.h"
#include "daily/views/mission_view.h"
#include "map/bottom_bar/ui_map_bottom.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/kit/counters.h"

namespace gb {

namespace {
// Returns the first button with this role, or null when the bar has none, so callers must test the
// result.
Button* bar_button(UIMapBottom& bottom, std::string_view role) {
    for (Button* button : bottom.object().get_all_in_children<Button>(true))
        if (button->role == role) return button;
    return nullptr;
}
}  // namespace

void add_map_daily_screens(Object& ui, MapController& map, UIMapBottom& bottom) {
    FormMission& missions = mission_view(ui);
    FormFreeCoin& freeCoins = free_coin_view(ui);
    FormDailyReward& calendar = daily_reward_view(ui);
    map.formMission = Ref<FormMission>(missions);
    map.formFreeCoin = Ref<FormFreeCoin>(freeCoins);
    map.formDailyReward = Ref<FormDailyReward>(calendar);
    if (Button* button = bar_button(bottom, "UIMapBottom/missions")) {
        button->on_click.add(missions, &FormMission::Open);
        Text& badge = kit::badge(button->object(), "!");
        // The kit returns the badge's text, but its parent is the whole mark. Hiding just the text
        // would leave the background on the button.
        map.notifyMission = Ref<Object>(*badge.object().parent());
        map.notifyMission->set_active(false);
    }
    if (Button* button = bar_button(bottom, "UIMapBottom/freecoins"))
        button->on_click.add(freeCoins, &FormFreeCoin::Open);
    mission_notify_view(ui);
}

void add_menu_daily_screens(Object& canvas, MenuControl& menu) {
    menu.UIDailyGift = Ref<FormDailyReward>(daily_reward_view(canvas));
}

void add_level_daily_screens(Object& canvas) {
    mission_notify_view(canvas);
}

}  // namespace gb
