/*
 * Builds the player panel: a face, a coin counter and two shortcuts, stored in the form's fields.
 * The default face is visible from the start, while the picture, the counter and the shortcuts
 * begin inactive and wait for other code to switch them on. The shortcuts and the counter's plus
 * do not go through the form; they open other popups through the current map.
 */
#include "social/views/infor_view.h"

#include "daily/wheel/form_lucky_wheel.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/form_shop.h"
#include "social/leaderboard/form_infor.h"
#include "social/ui_share_link.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
namespace style = kit::style;

// Wraps an opener so that the map is looked up at the tap, not when the panel is built. The panel
// can thus be built before a map exists, and a tap without a map does nothing. The openers in turn
// test their own popup, which the map may lack.
template <class F>
std::function<void()> on_map(F open) {
    return [open] {
        if (MapController* map = MapController::instance.get()) open(*map);
    };
}
}  // namespace

FormInfor& infor_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormInfor", .title = "My profile", .size = {580, 760}});
    localize(*parts.title, Key::PlayerInfo);
    auto& form = add_form<FormInfor>(parts);
    form.posIPX = {0, -40};
    Object& content = parts.content;
    const RectSpec face{.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -150}, .size = {200, 200}};
    form.imgAvt = kit::picture(content, "Face", {.picture = "social/avatar_default", .rect = face});
    // Lies exactly over the default face and has no picture yet, so it starts inactive and lets
    // the default show through.
    Image& picture = kit::picture(content, "Picture", {.rect = face});
    picture.object().set_active(false);
    form.imgAvtOnMap = Ref<Image>(picture);

    auto coins = kit::counter(
        content, {.name = "Coins",
                  .icon = style::kCoin,
                  .text = "0",
                  .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -310}, .size = {300, 70}},
                  .plus_role = "FormInfor/coins",
                  .on_plus = on_map([](MapController& m) {
                      if (m.formShop) m.formShop->Open();
                  })});
    form.txtCoins = Ref<Text>(coins.value);
    form.objBarGold = Ref<Object>(coins.root);
    // The reference is stored before the object is switched off; without it the form would have no
    // handle to bring the counter back. The two shortcuts below follow the same pattern.
    coins.root.set_active(false);

    auto wheel = kit::button(
        content, {.role = "FormInfor/wheel",
                  .text = "Lucky Wheel",
                  .tone = kit::Tone::Blue,
                  .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 200}, .size = {380, 96}},
                  .on_click = on_map([](MapController& m) {
                      if (m.formLuckyWheelNormal) m.formLuckyWheelNormal->Open();
                  })});
    localize(wheel.label, Key::LuckyWheel);
    form.objLuckyWheel = Ref<Object>(wheel.button.object());
    wheel.button.object().set_active(false);
    auto recruit = kit::button(
        content, {.role = "FormInfor/recruit",
                  .text = "Recruit Friends",
                  .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 80}, .size = {380, 96}},
                  .on_click = on_map([](MapController& m) {
                      if (m.uiShareLink) m.uiShareLink->Open();
                  })});
    localize(recruit.label, Key::RecruitFriends);
    form.objRecruitFriend = Ref<Object>(recruit.button.object());
    recruit.button.object().set_active(false);
    return form;
}

}  // namespace gb
