/*
 * Builds the login calendar as two separately moving parts under one root: a popup with a grid of
 * day slots, and below it a panel with the gift and its claim buttons. The table of daily rewards
 * supplies the coins and boosters for both, looked up by day minus one. Slots and gift pictures
 * are added in day order, so their list positions stand for days. At the end the motions'
 * completion callbacks are tied to the form, which lets the form run its opening in stages and
 * close once the upper part has shrunk away.
 */
#include "daily/views/daily_reward_view.h"

#include <string>

#include "daily/calendar/daily_rewards_table.h"
#include "daily/calendar/day_daily_gift.h"
#include "daily/calendar/day_reward_daily_gift.h"
#include "daily/form_daily_reward.h"
#include "data/design/design_names.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/booster_icons.h"

namespace gb {

namespace {
constexpr const char* kName = "FormDailyReward";
// Measured from the screen's centre, the upper part ends at 168 - 405 = -237 and the lower one
// starts at -432 + 170 = -262, which leaves a gap of 25. Changing a height or a y means checking
// this gap again.
constexpr glm::vec2 kTopSize{680, 810}, kMiddleSize{660, 340};
constexpr float kTopY = 168, kMiddleY = -432;
constexpr int kColumns = 6;
constexpr glm::vec2 kSlot{96, 120};
constexpr float kSlotGap = 6;
constexpr float kOpenSeconds = 0.32f, kCloseSeconds = 0.22f, kSlotSeconds = 0.22f;

RectSpec at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {.anchor_min = anchor, .anchor_max = anchor, .position = position, .size = size};
}

// The caller picks the scale at which Open starts; Close runs from full size to nothing. The
// returned set is what daily_reward_view hangs its completion callbacks on, under the same two
// names.
TweenSet& add_motion(Object& part, float from) {
    auto& motion = part.add<TweenSet>();
    motion.add("Open", TweenStep::scale(1.0f, kOpenSeconds, {.ease = Ease::OutBack}).from(from));
    motion.add("Close", TweenStep::scale(0.0f, kCloseSeconds, {.ease = Ease::InBack}).from(1.0f));
    return motion;
}

Key day_key(int day) {
    // Relies on the day keys standing consecutively in the Key enum: day 8 gives Day1 + 7. A key
    // inserted between them would shift the names of the later days.
    return static_cast<Key>(static_cast<int>(Key::Day1) + day - 1);
}

void add_slot(Object& grid, FormDailyReward& form, int day) {
    // Days count from 1, while the grid and the reward table count from 0. Day 8 has i = 7, so
    // column 1 and row 1, with its centre at x = 102 + 48 = 150 and y = -126 - 60 = -186 from the
    // grid's top left corner.
    const int i = day - 1;
    const int column = i % kColumns, row = i / kColumns;
    const float x = static_cast<float>(column) * (kSlot.x + kSlotGap) + kSlot.x / 2;
    const float y = -static_cast<float>(row) * (kSlot.y + kSlotGap) - kSlot.y / 2;
    Object& spot = kit::element(grid, "Day " + std::to_string(day),
                                {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {x, y}, .size = kSlot});
    kit::picture(spot, "Card", {.picture = "daily/day_card", .sliced = true});
    Text& name = kit::label(
        spot, "Name", {.text = "", .rect = RectSpec::stretch(6, 84, 6, 6), .size = 22, .color = kit::style::kInk});
    localize(name, day_key(day));
    // The table needs an entry for this day, since the index is not checked. An empty entry means
    // a day of coins alone; with several boosters the small card has room for just the last one,
    // while the gift panel shows them all.
    const auto& boosters = daily_rewards().calendarBoosters[static_cast<size_t>(i)];
    const char* picture = boosters.empty() ? "level_screens/coins" : booster_icon_or_random(boosters.back());
    kit::picture(spot, "Gift", {.picture = picture, .rect = at({0.5f, 0.5f}, {0, -2}, {64, 64})});
    // The coins grow with the day's number: at a rate of 10, day 3 would show 30. add_gift_picture
    // uses the same product, and the two must stay equal. The rect then replaces the label's own
    // with a strip 28 high.
    kit::label(spot, "Coins",
               kit::on_colour(std::to_string(day * daily_rewards().coinsPerDay), kit::style::kBlueOutline, 24))
        .object()
        .get<RectTransform>()
        ->set(RectSpec::stretch(4, 4, 4, 88));
    Image& claimed = kit::picture(spot, "Claimed", {.picture = "daily/day_card_done", .sliced = true});
    kit::picture(claimed.object(), "Medal", {.picture = "daily/done", .rect = at({0.5f, 0.5f}, {0, -6}, {70, 70})});
    // Negative insets make the frame reach 12 beyond the card on each side. It is created after
    // the claimed cover, so it stays visible when both are on.
    Image& today = kit::picture(
        spot, "Today", {.picture = "daily/day_today", .rect = RectSpec::stretch(-12, -12, -12, -12), .sliced = true});
    auto& slot = spot.add<DayDailyGift>();
    slot.objClaimed = Ref<Object>(claimed.object());
    slot.objSelected = Ref<Object>(today.object());
    auto& pop = spot.add<TweenSet>();
    pop.add("Open", TweenStep::scale(1.0f, kSlotSeconds, {.ease = Ease::OutBack}).from(0.5f));
    slot.popup = Ref<TweenSet>(pop);
    // Hidden from the start, so the slot can appear by its own pop motion once the form activates
    // it. The list below keeps it reachable for the form even while it is inactive.
    spot.set_active(false);
    form.lstDay.emplace_back(slot);
}

// Today's gift: the coins and the boosters of that day, large.
Object& add_gift_picture(Object& shelf, int day) {
    Object& gift = kit::element(shelf, "Gift " + std::to_string(day), RectSpec::stretch());
    const int coins = day * daily_rewards().coinsPerDay;
    kit::picture(gift, "Rays", {.picture = "level_screens/rays", .rect = at({0.5f, 0.5f}, {0, 10}, {250, 250})});
    const auto& boosters = daily_rewards().calendarBoosters[static_cast<size_t>(day - 1)];
    // Coins alone stand in the middle; with boosters they move 60 to the left to make room for the
    // booster grid.
    const float coinX = boosters.empty() ? 0 : -60;
    kit::reward_icon(gift, {.name = "Coins",
                            .icon = "level_screens/coins",
                            .amount = std::to_string(coins),
                            .rect = at({0.5f, 0.5f}, {coinX, 0}, {130, 160})});
    for (size_t b = 0; b < boosters.size(); ++b) {
        // Boosters fill two columns, row by row. The fourth one, b = 3, lands in column 1 and row
        // 1, at x = 40 + 64 = 104 and y = 36 - 72 = -36.
        const size_t column = b % 2, row = b / 2;
        const float bx = 40 + static_cast<float>(column) * 64, by = 36 - static_cast<float>(row) * 72;
        kit::reward_icon(gift, {.name = "Booster",
                                .icon = booster_icon_or_random(boosters[b]),
                                .amount = "x1",
                                .rect = at({0.5f, 0.5f}, {bx, by}, {70, 86})});
    }
    gift.set_active(false);
    return gift;
}

DayRewardDailyGift& add_gift_panel(Object& middle, FormDailyReward& form) {
    Object& panel = kit::element(middle, "DayRewardDailyGift", RectSpec::stretch(34, 34, 34, 34));
    auto& gift = panel.add<DayRewardDailyGift>();
    // The panel needs a way back to the form, because its buttons call the gift's own methods and
    // not the form's.
    gift.myParent = Ref<FormDailyReward>(form);
    gift.clipBtnClick = kit::style::kClick;
    Object& shelf = kit::element(
        panel, "Gifts",
        {.anchor_min = {0, 0}, .anchor_max = {0, 1}, .pivot = {0, 0.5f}, .position = {0, 0}, .size = {280, 0}});
    // One hidden picture is built for each day, so changing the day needs no rebuilding; the
    // picture of day n is at position n - 1.
    for (int day = 1; day <= FormDailyReward::kDays; ++day)
        gift.lstIconReward.emplace_back(add_gift_picture(shelf, day));
    const glm::vec2 right{1, 0.5f};
    auto claim = kit::button(
        panel, {.role = std::string(kName) + "/claim", .text = "Claim", .rect = at(right, {-140, 0}, {270, 110})});
    localize(claim.label, Key::Claim);
    claim.button.on_click.add(gift, &DayRewardDailyGift::_ClaimClick);
    gift.btnClaim = Ref<Object>(claim.button.object());
    // The claim button, this doubling block and the claimed mark share one spot at the right, so
    // they are meant to take turns. The block wraps the question and its button, and btnX2Reward
    // points to the block so that both hide together.
    Object& twice = kit::element(panel, "Twice", at(right, {-140, 0}, {280, 260}));
    Text& ask =
        kit::label(twice, "Ask", {.text = "", .rect = RectSpec::stretch(0, 130, 0, 0), .size = kit::style::kSmallSize});
    localize(ask, Key::DoYouWantToDoubleYourReward);
    auto x2 = kit::button(twice, {.role = std::string(kName) + "/x2",
                                  .text = "x2",
                                  .tone = kit::Tone::Blue,
                                  .rect = at({0.5f, 0}, {0, 64}, {250, 110}),
                                  .icon = "level_screens/video"});
    x2.button.on_click.add(gift, &DayRewardDailyGift::_X2RewardClick);
    gift.btnX2Reward = Ref<Object>(twice);
    Image& done = kit::picture(panel, "Claimed", {.picture = "daily/done", .rect = at(right, {-140, 0}, {150, 150})});
    gift.objClaimed = Ref<Object>(done.object());
    // Called after the pictures, buttons and mark have been stored, since they have to be in place
    // for the gift to act on them.
    gift.Close();
    panel.set_active(false);
    return gift;
}
}  // namespace

FormDailyReward& daily_reward_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Daily Reward", .size = kTopSize});
    localize(*parts.title, Key::DailyReward);
    auto& form = parts.root.add<FormDailyReward>();
    form.imgPanelHide = Ref<Image>(parts.dim);
    form.clipClose = kit::style::kCloseSound;
    form.clipBtnClick = kit::style::kClick;
    // Moves the popup's frame up from the middle to leave room for the lower panel; the root and
    // its dimmed background stay where they are.
    parts.panel.get<RectTransform>()->set_anchored_position({0, kTopY});
    parts.close->on_click.add(form, &FormDailyReward::_CloseClick);
    Text& line = kit::label(
        parts.content, "Line",
        {.text = "",
         .rect =
             {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -4}, .size = {-20, 52}},
         .size = kit::style::kSmallSize});
    localize(line, Key::PleaseLoginDailyToReceiveGifts);
    // Six cells of 96 and five gaps of 6 make 606. The height below is fixed at five rows, 624,
    // which suits 30 days; a longer calendar would need more rows.
    const float gridWidth = kColumns * kSlot.x + (kColumns - 1) * kSlotGap;
    Object& grid = kit::element(parts.content, "Days",
                                {.anchor_min = {0.5f, 1},
                                 .anchor_max = {0.5f, 1},
                                 .pivot = {0.5f, 1},
                                 .position = {0, -62},
                                 .size = {gridWidth, 5 * kSlot.y + 4 * kSlotGap}});
    for (int day = 1; day <= FormDailyReward::kDays; ++day) add_slot(grid, form, day);
    TweenSet& top = add_motion(parts.panel, 0.3f);
    form.popupTop = Ref<Object>(parts.panel);
    form.popupTopMotion = Ref<TweenSet>(top);
    // A child of the root and not of the upper panel, so it can open on its own and does not scale
    // with the calendar. It takes the pointer, so taps on its empty parts do not reach what lies
    // behind.
    Image& middle = kit::picture(parts.root, "Middle",
                                 {.picture = kit::style::kPopup,
                                  .rect = {.position = {0, kMiddleY}, .size = kMiddleSize},
                                  .sliced = true,
                                  .takes_pointer = true});
    TweenSet& below = add_motion(middle.object(), 0.3f);
    form.popupMiddle = Ref<Object>(middle.object());
    form.popupMiddleMotion = Ref<TweenSet>(below);
    form.dayReward = Ref<DayRewardDailyGift>(add_gift_panel(middle.object(), form));
    Ref<FormDailyReward> self(form);
    // The callbacks hold a checked Ref, so one that fires after the form is gone does nothing.
    // Only the upper part's Close ends the form; the lower part has no such callback, so its Close
    // must not be the longer one, or it would be cut off.
    top.on_complete("Open", [self] {
        if (self) self->_DoneShowPopupTop();
    });
    below.on_complete("Open", [self] {
        if (self) self->_DoneShowPopupMiddle();
    });
    top.on_complete("Close", [self] {
        if (self) self->Close();
    });
    parts.root.set_active(false);
    return form;
}

}  // namespace gb
