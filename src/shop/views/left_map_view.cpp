/*
 * Builds the map's left column of shop buttons and connects it to the map and the timed pack. The
 * clicks go to MapController or to the pack's own button component, while UILeftMap keeps Refs to
 * the parts it has to show or hide. The video-gift button belongs to another view and is joined in
 * a second step, route_video_gifts_button, which finds the column through map.UILeft; that field
 * has to be set, and the button built, before the call.
 */
#include "shop/views/left_map_view.h"

#include "map/map_controller.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/ui_left_map.h"
#include "shop/ui_pack.h"
#include "shop/ui_pack_on_map.h"
#include "shop/views/pack_view_parts.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr float kColumnX = 82;
constexpr float kButton = 120;
constexpr std::string_view kVideoGiftsRole = "Map/videogifts";

// Anchored to the top, so the buttons keep their distance from it on screens of any height. They
// stand 180 apart, at -580, -760 and -940, which leaves 60 under each 120 button for its name or
// countdown.
RectSpec in_column(float x_anchor, float x, float y) {
    return {.anchor_min = {x_anchor, 1}, .anchor_max = {x_anchor, 1}, .position = {x, y}, .size = {kButton, kButton}};
}

void add_name(Object& button, Key key) {
    Text& name =
        localized(button, "Name", key, kit::on_colour("", kit::style::kBlueOutline, kit::style::kSmallSize - 4));
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -8}, .size = {144, 36}});
    name.wrap = false;  // one line, shrunk to keep clear of the screen's edge
}

// The root carries the component, and the picture and the countdown are its children, so hiding
// the root hides the whole button. It starts hidden.
UIPackOnMap& add_pack_button(Object& column, UIPack& pack) {
    Object& root = kit::element(column, "UIPackOnMap", in_column(0, kColumnX, -760));
    auto& button = root.add<UIPackOnMap>();
    button.UIPack = Ref<UIPack>(pack);
    Button& face = kit::icon_button(root, {.role = "UILeftMap/pack",
                                           .picture = "packs/button",
                                           .rect = RectSpec::stretch(),
                                           .on_click = on(button, [](UIPackOnMap& b) { b._Click(); })});
    // Only the face rocks; the countdown is a child of the root and stays upright.
    tween::rotate_local(face.object(), 7, 0.5f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    CountDownTimes& countdown = pack_countdown(
        root, {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -14}, .size = {150, 46}});
    countdown.countDowns[0].initTime = UILeftMap::kPackLength;
    // When the time runs out the button component is told, so it can react without polling the
    // clock.
    countdown.countDowns[0].DoneCountDown.add(button, &UIPackOnMap::_DoneCownDownTimePack);
    button.countDown = countdown;
    root.set_active(false);
    return button;
}
}  // namespace

UILeftMap& left_map_view(Object& side, MapController& map, UIPack& pack) {
    Object& column = kit::element(side, "UILeftMap");
    auto& left = column.add<UILeftMap>();
    left.posIPX = {0, -60};  // below the notch of a long screen
    left.clipBtnClick = kit::style::kClick;
    // The lives bar is looked up by name in the map's top bar; without the bar, objBarHeart stays
    // unset. UITop therefore has to be in place before this view is built.
    if (map.UITop)
        if (Object* hearts = map.UITop->find_child("LivesBar")) left.objBarHeart = Ref<Object>(*hearts);
    left.UIPackOnMap = add_pack_button(column, pack);

    Button& all = kit::icon_button(column, {.role = "UILeftMap/allpacks",
                                            .picture = "packs/all_button",
                                            .rect = in_column(0, kColumnX, -940),
                                            .on_click = on(map, [](MapController& m) { m._OpenFormAllPack(); })});
    add_name(all.object(), Key::MapOffers);

    Button& vip = kit::icon_button(column, {.role = "UILeftMap/vip",
                                            .picture = "packs/vip_button",
                                            .rect = in_column(0, kColumnX, -580),
                                            .on_click = on(map, [](MapController& m) { m._SubcriptionClick(); })});
    tween::scale(vip.object(), glm::vec2(1.06f), 0.7f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    add_name(vip.object(), Key::VIPMember);
    left.objButtonSubcription = Ref<Object>(vip.object());
    return left;
}

void route_video_gifts_button(Object& ui, MapController& map) {
    UILeftMap* left = map.UILeft.get();
    // Without a left column the video-gift button keeps the click it was built with.
    if (!left) return;
    for (Button* button : ui.get_all_in_children<Button>(true)) {
        if (button->role != kVideoGiftsRole) continue;
        // Its own click (a sound and the popup) gives way to the column's, which plays the sound itself.
        button->on_click.clear();
        button->on_click.add(*left, &UILeftMap::_WatchVideoOnDayClick);
        left->objButtonWatchVideoOnDay = Ref<Object>(button->object());
        // The popup is read from the map at this moment, so the map must have it before this call.
        left->uiWatchVideoOnDay = map.uiWatchVideoOnDay;
        // Stops at the first button with the role; if none has it, nothing changes.
        return;
    }
}

}  // namespace gb
