#include "daily/views/daily_map_view.h"

#include "daily/ui_daily_challenge.h"
#include "daily/ui_watch_video_get_gift.h"
#include "daily/views/daily_challenge_view.h"
#include "daily/views/prize_wheel_view.h"
#include "daily/views/video_gifts_view.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "ui/kit/kit.h"

namespace gb {

void add_daily_map_screens(Object& ui, MapController& map) {
    Object& side = kit::element(ui, "DailySide");
    daily_challenge_button(side, map);
    map.uiDailyChallenge = daily_challenge_offer_view(ui);
    prize_wheel_button(side, prize_wheels_view(ui, &map));
    UIWatchVideoGetGift& gifts = video_gifts_view(ui);
    map.uiWatchVideoOnDay = gifts;
    video_gifts_button(side, gifts);
    // The column lies under every popup of the map, the pre-level popup and the offers included.
    side.set_sibling_index(0);
}

}  // namespace gb
