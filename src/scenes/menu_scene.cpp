#include "scenes/menu_scene.h"

#include "daily/views/daily_screens_view.h"
#include "map/menu_control.h"
#include "map/menu_decor/views/menu_decor_view.h"
#include "map/views/menu_view.h"
#include "net/views/service_objects.h"
#include "platform/scene.h"
#include "shop/views/coin_shop_view.h"
#include "shop/views/kept_objects_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"
#include "ui/screen/views/fix_resolution_menu_view.h"
#include "ui/screen/views/screen_canvas_view.h"

namespace gb {

void add_menu_scene() {
    Scenes::add("menuNew", [](Scene&) {
        add_main_camera();
        Object& canvas = add_screen_canvas();
        MenuControl& menu = menu_view(canvas);
        add_menu_decorations(canvas);
        // The login calendar, which opens when the menu is entered again.
        add_menu_daily_screens(canvas, menu);
        // The menu's layout fitted to the screen's shape, over everything the menu has built.
        fix_resolution_menu_view(canvas);
        menu.resultPop = result_pop_view(canvas);
        add_analytics_profile();
        // The coin subscription's daily claim and its own reward popup.
        add_menu_shops(canvas, menu);
        // The wait while an app-open advert is up, over the menu and its popups.
        Object& iap = kit::cover(canvas, {.name = "LoadingIAP", .waiting = true});
        iap.set_active(false);
        menu.iapLoading = Ref<Object>(iap);
        // Last, so that the launch cover lies over the whole menu.
        loading_cover_view(canvas);
    });
}

}  // namespace gb
