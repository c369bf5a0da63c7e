// The booster shop popup: the player's coins, the offer's picture over turning rays with its "+n", its name on the
// ribbon and its description, and the buy (coin price), video and free buttons.
#include <array>
#include <string>

#include "boosters/boost_shop.h"
#include "boosters/views/booster_bar_view.h"
#include "level/game_play.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr glm::vec2 kSize{600, 780};
constexpr glm::vec2 kAction{300, 110};
constexpr float kPictureSize = 190;
constexpr float kRaysSize = 320;

// By shop index; the partner items cost more than the bar boosters as they act at once.
constexpr std::array<const char*, BoostShop::kOffers> kIcons = {
    "icons/red_ball",  "icons/green_ball",      "icons/blue_ball",     "icons/yellow_ball",
    "icons/ten_balls", "icons/three_ball_show", "icons/show_more_way", "icons/lock_devil",
    "icons/lock_dead", "icons/rainbow",         "icons/dragon",        "icons/locksub_holo"};
// Entry i prices the offer pictured by entry i of kIcons, so the two tables must be reordered
// together. A price left out at the end would compile and become 0; one too many would not
// compile.
constexpr std::array<int, BoostShop::kOffers> kPrices = {90, 90, 90, 90, 120, 80, 80, 100, 100, 100, 150, 100};

// Counts from the middle of the parent's top edge, so a negative y moves down.
RectSpec top(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = at, .size = size};
}
RectSpec bottom(glm::vec2 at, glm::vec2 size) {
    // Counts from the middle of the parent's bottom edge, so a positive y moves up.
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = at, .size = size};
}

// Turns a call on the shop into a button callback. The Ref is tested at each tap, so a tap with no
// shop behind it does nothing.
template <class F>
std::function<void()> on(BoostShop& shop, F action) {
    return [s = Ref<BoostShop>(shop), action] {
        if (s) action(*s);
    };
}
}  // namespace

BoostShop& add_booster_shop(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "BoostShop", .title = "Booster", .size = kSize});
    auto& shop = add_form<BoostShop>(parts);
    // Handlers already on the close button go first, so that a tap runs BoostShop::Close alone.
    // Clearing after the add would drop that one too.
    parts.close->on_click.clear();
    parts.close->on_click.add(shop, &BoostShop::Close);
    shop.btnX = parts.close->object();
    shop.title = *parts.title;
    for (size_t i = 0; i < kIcons.size(); ++i) {
        shop.icons[i] = Sprites::get(kIcons[i]);
        shop.prices[i] = kPrices[i];
    }
    Object& content = parts.content;

    auto coins =
        kit::counter(content, {.name = "Coins", .icon = style::kCoin, .text = "0", .rect = top({0, -52}, {240, 64})});
    shop.txtCoins = coins.value;

    Image& rays = kit::picture(content, "Rays",
                               {.picture = "level_screens/rays", .rect = top({0, -250}, {kRaysSize, kRaysSize})});
    // A relative full turn at constant speed ends at the angle it began with, so the endless loop
    // shows no jump every 14 seconds.
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& icon =
        kit::picture(content, "Icon", {.picture = kIcons[0], .rect = top({0, -250}, {kPictureSize, kPictureSize})});
    tween::scale(icon.object(), 1.06f, 0.8f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    shop.icon = icon;
    // A child of the icon, so the "+n" pulses with the picture and stays at its lower right
    // corner.
    Text& reward = kit::label(icon.object(), "Reward", kit::on_colour("+1", style::kGreenOutline, style::kTitleSize));
    reward.object().get<RectTransform>()->set(
        {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {10, 20}, .size = {130, 70}});
    shop.txtNumberReward = reward;

    shop.description = kit::label(content, "Description", {.text = "", .rect = top({0, -440}, {500, 120})});

    // Centred at -130 and 260 wide, it covers -260 to 0; the video button covers 0 to 260, so the
    // pair is centred in the popup.
    auto buy = kit::button(content, {.role = "BoostShop/buy",
                                     .text = "0",
                                     .rect = bottom({-130, 90}, {260, 110}),
                                     .icon = style::kCoin,
                                     .on_click = on(shop, [](BoostShop& s) { s.BuyBoost(); })});
    shop.btnBuy = buy.button.object();
    shop.price = buy.label;
    auto video = kit::button(content, {.role = "BoostShop/video",
                                       .text = "Free",
                                       .tone = kit::Tone::Blue,
                                       .rect = bottom({130, 90}, {260, 110}),
                                       .icon = "level_screens/video",
                                       .on_click = on(shop, [](BoostShop& s) { s.WatchVideoToEarnBoost(); })});
    localize(video.label, Key::Free);
    // The video goes with the buy button: the free offers of the tutorials stand alone.
    video.button.object().set_parent(&buy.button.object(), false);
    // The rect now counts from the buy button's centre: -130 + 260 = 130, the place the video
    // button had before it changed parent. Moving the buy button moves both.
    video.button.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = {260, 0}, .size = {260, 110}});
    // It covers -150 to 150, across the places of the buy and video buttons, so it is meant to be
    // seen only while they are hidden. Nothing is hidden here; the shop gets btnBuy and btnFree to
    // switch them.
    auto free = kit::button(content, {.role = "BoostShop/free",
                                      .text = "Free",
                                      .rect = bottom({0, 90}, kAction),
                                      .on_click = on(shop, [](BoostShop& s) { s.BuyFree(); })});
    localize(free.label, Key::Free);
    tween::scale(free.button.object(), 1.05f, 0.7f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    shop.btnFree = free.button.object();

    Text& note = kit::label(content, "NoCoins", kit::on_colour("", style::kRedOutline, style::kBodySize));
    // The note spans -90 to -150, between the coin counter, which ends at -84, and the picture,
    // which starts at -155.
    note.object().get<RectTransform>()->set(top({0, -120}, {500, 60}));  // under the coins it is about
    localize(note, Key::NotEnoughCoins);
    note.object().set_active(false);
    shop.noCoinNote = note.object();

    return shop;
}

void build_booster_shop(GamePlay& play, Object& canvas) {
    play.formBoosterShop = add_booster_shop(canvas);
}

}  // namespace gb
