/*
 * Builds the recruit-friends popup on a canvas and hands back its UIShareLink form with the form's
 * widget references filled in. share_link_view lays the content out from the top down, and
 * gift_box makes one box per step, each with a hidden preview of its gifts. The view holds no
 * state of its own: clicks and the end of the countdown are passed to the form's methods. Each of
 * those handlers keeps a Ref to the form and tests it before the call, so it does nothing once the
 * Ref is empty.
 */
#include "social/views/share_link_view.h"

#include "data/download/game_managers.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/views/pack_view_parts.h"
#include "social/recruit/recruit_box.h"
#include "social/ui_share_link.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
namespace style = kit::style;
constexpr const char* kName = "UIShareLink";
// Tied to three other places: kPreviewShift needs one entry per box, gift_box centres the row on
// box 3, and the count label starts as "0/5". Change them together.
constexpr int kBoxes = 5;
constexpr float kBoxStep = 118;
// The previews of the outer boxes lean inwards, so that they stay on the paper.
constexpr float kPreviewShift[] = {58, 20, 0, -20, -58};

// Anchors to the middle of the parent's top edge, so y is negative to go down: the pitch is at
// -90, the countdown at -196 and the bar at -290.
RectSpec from_top(float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, y}, .size = size};
}

// The preview over a box: its gifts in a speech bubble.
GiftBoxLinkShared& preview(Object& box, int index) {
    // Box 1 stands at -236 in the row, so a bubble 230 wide centred over it would reach -351, past
    // the popup's half width of 340. Shifted by 58 it reaches only -293.
    Image& bubble = kit::picture(box, "Preview",
                                 {.picture = style::kPanel,
                                  .rect = {.position = {kPreviewShift[index - 1], 125}, .size = {230, 120}},
                                  .sliced = true});
    auto& gift = bubble.object().add<GiftBoxLinkShared>();
    const auto managers = GameManagers::Instance();
    // Boxes count from 1 but the gift list from 0, hence index - 1. With no manager or no gift
    // entry, n is 0 and the bubble is left empty.
    const ShareLinkGift* gifts = managers ? managers->GetRecruitGift(index - 1) : nullptr;
    const int n = gifts ? static_cast<int>(gifts->lstGift.size()) : 0;
    for (int i = 0; i < n; ++i) {
        const ShareGift& g = gifts->lstGift[static_cast<size_t>(i)];
        // Spreads the icons evenly about the bubble's centre, 70 apart: two gifts stand at -35 and
        // 35, three at -70, 0 and 70.
        kit::reward_icon(bubble.object(), {.name = "Gift" + std::to_string(i),
                                           .icon = reward_picture(g.Type),
                                           .amount = UIShareLink::GiftText(g),
                                           .rect = {.position = {(i - (n - 1) / 2.0f) * 70, 4}, .size = {66, 96}}});
    }
    // Every preview starts closed. The box keeps a reference to it in recruit.gift, which is how
    // it can be reached later.
    bubble.object().set_active(false);
    return gift;
}

// Makes the box numbered index, from 1 to 5, centred on (index - 3) * 118: box 1 at -236, box 3 at
// 0, box 5 at 236. At 110 wide, neighbours keep a gap of 8.
RecruitBox& gift_box(Object& row, UIShareLink& form, int index) {
    Object& box =
        kit::element(row, "Box" + std::to_string(index), {.position = {(index - 3) * kBoxStep, 0}, .size = {110, 110}});
    auto& recruit = box.add<RecruitBox>();
    recruit.index = index;
    Image& off = kit::picture(box, "Locked", {.picture = "social/gift_box_locked"});
    Image& on = kit::picture(box, "Reached", {.picture = "social/gift_box"});
    Image& tick =
        kit::picture(box, "Tick", {.picture = "social/tick", .rect = {.position = {34, -34}, .size = {52, 52}}});
    // Both box pictures and the tick are created active here; RecruitBox receives them as objects,
    // so that each can be shown or hidden by itself.
    recruit.iconOff = Ref<Object>(off.object());
    recruit.iconOn = Ref<Object>(on.object());
    recruit.tick = Ref<Object>(tick.object());
    kit::label(
        box, "Number",
        {.text = std::to_string(index), .rect = {.position = {0, -72}, .size = {60, 40}}, .size = style::kSmallSize});
    // Covers the whole box and passes on the same 1-based index that recruit.index holds.
    Button& tap = kit::icon_button(box, {.role = std::string(kName) + "/box/" + std::to_string(index),
                                         .rect = {.size = {110, 120}},
                                         .on_click = [f = Ref<UIShareLink>(form), index] {
                                             if (f) f->_GiftBoxClick(index);
                                         }});
    // The box's own pictures show; the button only takes the tap.
    if (auto* face = tap.object().get<Image>()) face->set_color(Color::clear());
    recruit.gift = Ref<GiftBoxLinkShared>(preview(box, index));
    return recruit;
}
}  // namespace

UIShareLink& share_link_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Recruit Friends", .size = {680, 1000}});
    localize(*parts.title, Key::RecruitFriends);
    auto& form = add_form<UIShareLink>(parts);
    form.clipBtnClick = style::kClick;
    // The popup may come without a close button. Where there is one, its handlers are cleared
    // first, so that a click runs _CloseClick alone and not also what the popup had attached.
    if (parts.close) {
        parts.close->on_click.clear();
        parts.close->on_click.add(*parts.close, [f = Ref<UIShareLink>(form)] {
            if (f) f->_CloseClick();
        });
    }
    Object& content = parts.content;
    Text& pitch = kit::label(content, "Pitch", {.text = "", .rect = from_top(-90, {600, 130})});
    localize(pitch, Key::RecruitMoreFriendsToReceiveHelpAndReceiveEventMoreValuableRewardsImmediately);

    CountDownTimes& countdown = pack_countdown(content, from_top(-196, {300, 64}));
    // The first countdown entry is set up under the form's own time key, counting in hours, and
    // tells the form when it is done.
    countdown.countDowns[0].keyName = UIShareLink::kTimeKey;
    countdown.countDowns[0].type = Times::Hours;
    countdown.countDowns[0].DoneCountDown.add(form, [f = Ref<UIShareLink>(form)] {
        if (f) f->_DoneCountDown();
    });
    form.countDownTime = Ref<CountDownTimes>(countdown);

    Image& trough =
        kit::picture(content, "Bar", {.picture = style::kBar, .rect = from_top(-290, {480, 48}), .sliced = true});
    Image& fill =
        kit::picture(trough.object(), "Fill", {.picture = style::kBarFill, .rect = RectSpec::stretch(6, 6, 6, 6)});
    // The fill amount shows progress only with the Filled type. It starts at 0, to agree with the
    // "0/5" label made below.
    fill.type = Image::Type::Filled;
    fill.set_fill_amount(0);
    form.imgRecruitLoadedBar = Ref<Image>(fill);
    Text& count = kit::label(trough.object(), "Count", kit::on_colour("0/5", style::kInk, style::kBodySize));
    form.txtInstalledFriendNumber = Ref<Text>(count);
    Text& joined =
        kit::label(content, "Joined", {.text = "", .rect = from_top(-346, {480, 50}), .size = style::kSmallSize});
    localize(joined, Key::RecruitedFriends);

    Object& row = kit::element(
        content, "Boxes", {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 330}, .size = {600, 130}});
    // Added in order, so box i is at position i - 1 of lstRecruitBox.
    for (int i = 1; i <= kBoxes; ++i) form.lstRecruitBox.emplace_back(gift_box(row, form, i));
    Image& done = kit::picture(
        content, "AllReached",
        {.picture = style::kStar,
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 470}, .size = {90, 90}}});
    // The star stands above the row, at 470 against 330 from the bottom edge, and stays hidden
    // until something activates it through this reference.
    form.objNotGiftBox = Ref<Object>(done.object());
    done.object().set_active(false);

    auto share = kit::button(content, {.role = std::string(kName) + "/share",
                                       .text = "Share",
                                       .rect = kit::at_bottom(120, 380, 60),
                                       .sound = nullptr,
                                       .on_click = [f = Ref<UIShareLink>(form)] {
                                           if (f) f->_RecruitClick();
                                       }});
    localize(share.label, Key::ShareWithFriends);
    return form;
}

}  // namespace gb
