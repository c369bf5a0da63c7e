/*
 * Supplies the building blocks that several level screens share: rectangles anchored to an edge or
 * corner, the bottom panels and coin gift of the popup before a level, and a reward toast. The
 * panel builders create objects under a given parent, bind their buttons to the form, and store in
 * the form what it must show, hide or update later. Parts that belong to a passing state are built
 * at once and left inactive, so showing them is a matter of switching them on. The toast is
 * independent of FormPopupPlay and is handed back to the caller.
 */
#include "map/level_screens/views/screen_parts.h"

#include <array>

#include "map/level_screens/booster_type.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/ui_gift_box_reward.h"
#include "map/level_screens/views/reward_icons.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr const char* kName = "FormPopupPlay";
constexpr float kToastIn = 0.35f;
constexpr float kToastOut = 0.3f;

std::string role(const std::string& what) {
    return std::string(kName) + "/" + what;
}

// Makes a click handler that holds the form by Ref and tests it on each click, so a late click
// after the form is gone has no effect.
template <class F>
std::function<void()> on_form(FormPopupPlay& form, F action) {
    return [f = Ref<FormPopupPlay>(form), action] {
        if (f) action(*f);
    };
}

void add_offer(Object& content, FormPopupPlay& form) {
    Object& offer = kit::element(content, "MoreChoose", bottom_rect({0, 150}, {592, 300}));
    Image& rays =
        kit::picture(offer, "Rays", {.picture = "level_screens/rays", .rect = bottom_rect({-190, 205}, {210, 210})});
    tween::rotate_local(rays.object(), -360, 12, {.ease = Ease::Linear, .loops = -1, .relative = true});
    constexpr std::array<std::pair<BoostType, const char*>, 2> kOffered{
        {{BoostType::ShowMoreWay, "icons/show_more_way"}, {BoostType::ThreeBallShow, "icons/three_ball_show"}}};
    // Both offered boosters are built on the same spot, over the rays. Each picture carries its
    // type in a BoosterType component, so the form can tell them apart in lstBoosterWatchAds.
    for (const auto& [type, icon] : kOffered) {
        Image& picture = kit::picture(offer, "Offer", {.picture = icon, .rect = bottom_rect({-190, 205}, {124, 124})});
        auto& tagged = picture.object().add<BoosterType>();
        tagged.type = type;
        form.lstBoosterWatchAds.push_back(tagged);
        tween::scale(picture.object(), 1.08f, 0.7f,
                     {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    }
    Text& free = kit::label(offer, "Free", kit::on_colour("Free", kit::style::kGreenOutline, kit::style::kBodySize));
    // The label is created without a rectangle, so it is placed here, just below the booster
    // pictures.
    free.object().get<RectTransform>()->set(bottom_rect({-190, 132}, {200, 48}));
    localize(free, Key::Free).isUpper = true;
    Text& hint = kit::label(offer, "Hint", {.text = "", .rect = bottom_rect({90, 200}, {360, 120})});
    localize(hint, Key::WatchVideoToGetMoreGifts);

    auto video = kit::button(offer, {.role = role("video"),
                                     .text = "Free",
                                     .tone = kit::Tone::Blue,
                                     .rect = bottom_rect({-140, 55}, {270, 110}),
                                     .icon = "level_screens/video",
                                     .on_click = on_form(form, [](FormPopupPlay& f) { f.WatchVideo(); })});
    localize(video.label, Key::Free);
    auto play = kit::button(offer, {.role = role("playfree"),
                                    .text = "Play",
                                    .rect = bottom_rect({150, 55}, {250, 110}),
                                    .on_click = on_form(form, [](FormPopupPlay& f) { f.OnClickPlay(); })});
    localize(play.label, Key::Play);
    form.objMoreChoose = offer;
    // Switched off once it is complete; objMoreChoose is the form's handle for bringing it up.
    offer.set_active(false);
}
}  // namespace

// Both anchors are at the middle of the top edge, so the size is absolute and a negative y goes
// down into the parent. For example, y -118 with height 186 covers the strip from 25 to 211 below
// the top.
RectSpec top_rect(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = at, .size = size};
}

// The counterpart for the bottom edge, where a positive y goes up into the parent: y 90 with
// height 180 covers 0 to 180 above the bottom.
RectSpec bottom_rect(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = at, .size = size};
}

// The anchor may be any point of the parent in 0 to 1 units, such as {0, 0.5} for the middle of
// the left edge. With anchor {1, 0}, offset {-6, 8} and size 44, the square reaches 16 past the
// right edge and 14 below the bottom.
RectSpec corner_rect(glm::vec2 anchor, glm::vec2 offset, float size) {
    return {.anchor_min = anchor, .anchor_max = anchor, .position = offset, .size = {size, size}};
}

void add_play_panels(Object& content, FormPopupPlay& form) {
    // This panel covers the lowest 180 of the content and the offer the lowest 300, so the two
    // overlap and should not be shown together.
    Object& panel = kit::element(content, "Play", bottom_rect({0, 90}, {592, 180}));
    auto play = kit::button(panel, {.role = role("play"),
                                    .text = "Play",
                                    .rect = bottom_rect({0, 84}, {360, 124}),
                                    .icon = kit::style::kHeart,
                                    .on_click = on_form(form, [](FormPopupPlay& f) { f.OnClickPlay(); })});
    localize(play.label, Key::Play);
    tween::scale(play.button.object(), 1.05f, 0.6f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    form.objPlay = panel;
    add_offer(content, form);
}

// Builds the gift box and its countdown on the same spot, and gives the form a handle to each. The
// key is passed on to the countdown entry and names the cooldown it follows, so two screens given
// the same key would refer to the same one.
void add_coin_gift(Object& content, FormPopupPlay& form, const char* cooldownKey) {
    Object& gift = kit::element(content, "CoinGift", top_rect({228, -88}, {130, 150}));
    Image& rays = kit::picture(gift, "Rays", {.picture = "level_screens/rays", .rect = top_rect({0, -52}, {150, 150})});
    tween::rotate_local(rays.object(), -360, 10, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Button& box =
        kit::icon_button(gift, {.role = role("gift"),
                                .picture = "level_screens/gift",
                                .rect = top_rect({0, -52}, {100, 100}),
                                .on_click = on_form(form, [](FormPopupPlay& f) { f._OnWatchVideoOpenBoxClick(); })});
    // The box rocks between 0 and 6 degrees. The video mark is its child, so it rocks along, while
    // the rays behind turn on their own.
    tween::rotate_local(box.object(), 6, 0.35f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    kit::picture(box.object(), "Video", {.picture = "level_screens/video", .rect = corner_rect({1, 0}, {-6, 8}, 44)});
    form.btnWatchAds = box;
    Text& amount = kit::label(gift, "Amount", kit::on_colour("+30", kit::style::kInk, kit::style::kSmallSize));
    amount.object().get<RectTransform>()->set(top_rect({0, -120}, {130, 36}));
    form.txtGoldGift = amount;

    Image& timer = kit::picture(
        gift, "CountDown", {.picture = kit::style::kCounter, .rect = top_rect({-4, -52}, {150, 56}), .sliced = true});
    kit::picture(timer.object(), "Clock",
                 {.picture = "level_screens/clock", .rect = corner_rect({0, 0.5f}, {10, 0}, 46)});
    Text& left = kit::label(timer.object(), "Time", kit::on_colour("", kit::style::kInk, kit::style::kSmallSize - 4));
    left.object().get<RectTransform>()->set(RectSpec::stretch(40, 4, 8, 4));
    auto& countdown = timer.object().add<CountDownTimes>();
    // The entry is pushed first and its handler is then added to the element inside the list.
    // Index 0 is that entry because the component has just been created.
    countdown.countDowns.push_back({.keyName = cooldownKey, .type = Times::Minutes, .txtCountDownTime = left});
    countdown.countDowns[0].DoneCountDown.add(form, &FormPopupPlay::_OnCountDownDone);
    form.btnCountDown = countdown;
    // Starts hidden, so the gift button is in view until the countdown is switched on.
    timer.object().set_active(false);
}

// Builds the toast, its tap handler and its two animations, and returns a Ref for the owner to
// keep. The object stays under the given parent; the Ref is how the owner reaches it to show a
// reward.
Ref<UIGiftBoxReward> add_reward_toast(Object& parent, const std::string& owner) {
    Image& pill = kit::picture(parent, "UIGiftBoxReward",
                               {.picture = kit::style::kPanel,
                                .rect = {.position = {0, 60}, .size = {340, 150}},
                                .sliced = true,
                                .takes_pointer = true});
    Object& root = pill.object();
    // The canvas group gives the toast one opacity for the pill, icon and text, which the fade
    // steps below work on.
    root.add<CanvasGroup>();
    auto& toast = root.add<UIGiftBoxReward>();
    Image& icon = kit::picture(root, "Icon",
                               {.picture = "level_screens/coins", .rect = {.position = {-90, 0}, .size = {110, 110}}});
    icon.preserve_aspect = true;
    Text& amount = kit::label(root, "Amount", kit::on_colour("+30", kit::style::kGreenOutline, kit::style::kTitleSize));
    amount.object().get<RectTransform>()->set({.position = {60, 0}, .size = {180, 90}});
    toast.iconGift = icon;
    toast.txtNumberGift = amount;
    // The list is in the order of the reward kinds, so a kind's value is its index here.
    toast.lstSpriteGift = reward_icons();
    toast.rewardClip = "sounds/scoring_star";
    toast.clipBtnClick = kit::style::kClick;
    // The button sits on the root, and the pill takes the pointer, so a tap anywhere on the toast
    // collects the reward.
    Button& tap = root.add<Button>();
    tap.role = owner + "/toast";
    tap.on_click.add(toast, &UIGiftBoxReward::_GetGiftClick);

    auto& tweens = root.add<TweenSet>();
    // OutBack carries the scale a little past 1 before it settles. The fade lasts half as long,
    // 0.175 s against 0.35 s, so the toast is opaque before the scaling ends.
    tweens.add("Open", TweenStep::scale(1, kToastIn, {.ease = Ease::OutBack}).from(0.4f));
    tweens.add("Open", TweenStep::fade(1, kToastIn / 2).from(0.0f));
    tweens.add("Close", TweenStep::fade(0, kToastOut, {.ease = Ease::InQuad}).from(1.0f));
    tweens.add("Close", TweenStep::scale(1.15f, kToastOut).from(1.0f));
    // The component's Close runs when the "Close" animation has finished, so the toast is still
    // there while it fades. The Ref guards against a toast destroyed in the meantime.
    tweens.on_complete("Close", [t = Ref<UIGiftBoxReward>(toast)] {
        if (t) t->Close();
    });
    toast.popup = tweens;
    // Comes last, after the parts, handlers and animations are in place, so whoever activates the
    // toast finds it complete.
    root.set_active(false);
    return toast;
}

}  // namespace gb
