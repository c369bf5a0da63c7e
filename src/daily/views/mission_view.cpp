/*
 * Assembles the missions popup and the completion banner from kit widgets, then stores a Ref to
 * each piece in the component that drives it. mission_view creates the form first, because the row
 * and chest builders write into it. Each row gets an item component that points back to the form
 * and is also appended to one of the form's lists. Clicks go straight from the buttons to methods
 * of the items or the form. The banner is separate: its component sits on a full-size root, while
 * the plate below it starts hidden and carries the Open and Close motions.
 */
#include "daily/views/mission_view.h"

#include <string>

#include "daily/form_mission.h"
#include "daily/missions/item_achievement.h"
#include "daily/missions/item_daily_mission.h"
#include "daily/missions/mission_notify_control.h"
#include "daily/views/goal_row.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormMission";
constexpr glm::vec2 kSize{680, 1180};
constexpr float kRowGap = 10;
constexpr float kChestHeight = 200;
constexpr float kBannerShownY = 430, kBannerHiddenY = 760;  // above the screen's centre
constexpr float kBannerInSeconds = 0.45f, kBannerRestSeconds = 2.4f, kBannerOutSeconds = 0.35f;

// Indexed by group - 1, so group 1 shows icons/random. There are seven entries, and
// kDailyMissionGroupCount must not be larger, or add_daily_rows would read past the end.
constexpr const char* kDailyIcons[] = {"icons/random",   "icons/yellow_ball", "icons/rainbow",      "daily/share",
                                       "icons/red_ball", "kit/star",          "level_screens/clock"};
// Thirteen entries for groups 1 to 13, with the same limit on kAchievementGroupCount.
constexpr const char* kAchievementIcons[] = {"icons/rainbow",  "icons/blue_ball", "daily/trophy",        "kit/star",
                                             "daily/calendar", "daily/target",    "level_screens/coins", "icons/random",
                                             "daily/recruit",  "daily/trophy",    "kit/heart",           "daily/crown",
                                             "icons/dragon"};

// Hangs an element by its top edge from the middle of the parent's top edge, so y is negative to
// go down: from_top(-84, {580, 90}) covers 84 to 174 below the top.
RectSpec from_top(float y, glm::vec2 size, float x = 0) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, y}, .size = size};
}

// Gives the prefix that goal_row extends: "daily/3" becomes "FormMission/daily/3", and the row's
// buttons add "/go" and "/get" to that.
std::string role(const std::string& part) {
    return std::string(kName) + "/" + part;
}

// A scrolling column of rows; the rows' order is their sibling order, which the rows change themselves.
Object& add_list(Object& panel, float bottom) {
    // The viewport is the fixed window and the column inside it is what scrolls. `bottom` keeps
    // room free under the list, which the daily page uses for its chest.
    Object& viewport = kit::element(panel, "Viewport", RectSpec::stretch(0, bottom, 0, 0));
    viewport.add<RectMask>();
    // Invisible but touchable, so a drag that starts in the gap between two rows still lands on
    // the viewport.
    kit::picture(viewport, "Back", {.color = Color::clear(), .takes_pointer = true});
    // Anchored and pivoted at the top, so when fit_height grows the column from 0 it extends
    // downwards and the first row stays at the top.
    Object& column = kit::element(viewport, "Rows",
                                  {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto& layout = column.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    layout.spacing = kRowGap;
    layout.padding = {.left = 6, .right = 6, .top = 6, .bottom = 6};
    // goal_row makes its rows with width 0; this setting is what gives them their real width.
    layout.control_child_width = true;
    layout.fit_height = true;
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = Ref<RectTransform>(*column.get<RectTransform>());
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.scroll_sensitivity = 160;
    return column;
}

// Builds one row per daily group and binds an ItemDailyMission to it. Groups count from 1 and the
// list from 0, so in a list that starts empty group 3 is at index 2. That index stays with the
// group even when the rows change their sibling order.
void add_daily_rows(Object& column, FormMission& form) {
    for (int group = 1; group <= kDailyMissionGroupCount; ++group) {
        const std::string id = std::to_string(group);
        auto parts =
            goal_row(column, {.name = "Daily " + id, .role = role("daily/" + id), .icon = kDailyIcons[group - 1]});
        auto& row = parts.root.add<ItemDailyMission>();
        row.formMission = Ref<FormMission>(form);
        row.txtTitle = Ref<Text>(parts.title);
        row.txtProcess = Ref<Text>(parts.progress);
        row.txtCoins = Ref<Text>(parts.coins);
        // These three faces overlap at the row's right side, so the item has to show one and hide
        // the others; goal_row leaves Go showing.
        row.btnIncomplete = Ref<Object>(parts.go.object());
        row.btnGet = Ref<Object>(parts.get.object());
        row.imgCompleted = Ref<Object>(parts.done);
        row.objCoins = Ref<Object>(parts.coinGroup);
        row.imgProcessBar = Ref<Object>(parts.bar);
        // The burst is a child of the coin group, so hiding that group hides the burst with it.
        Image& x2 = kit::picture(
            parts.coinGroup, "X2",
            {.picture = "daily/burst",
             .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {-26, 0}, .size = {56, 56}}});
        kit::label(x2.object(), "Text", kit::on_colour("x2", kit::style::kRedOutline, 24));
        x2.object().set_active(false);
        row.objX2Reward = Ref<Object>(x2.object());
        parts.go.on_click.add(row, &ItemDailyMission::OnClickGo);
        parts.get.on_click.add(row, &ItemDailyMission::OnclickGet);
        form.lstItemDailyMission.emplace_back(row);
    }
}

// Same wiring as the daily rows, but with ItemAchievement, a detail line under the title and no x2
// burst.
void add_achievement_rows(Object& column, FormMission& form) {
    for (int group = 1; group <= kAchievementGroupCount; ++group) {
        const std::string id = std::to_string(group);
        auto parts = goal_row(column, {.name = "Achievement " + id,
                                       .role = role("achievement/" + id),
                                       .icon = kAchievementIcons[group - 1],
                                       .detail = true});
        auto& row = parts.root.add<ItemAchievement>();
        row.formMission = Ref<FormMission>(form);
        row.txtTitle = Ref<Text>(parts.title);
        // goal_row returns a null detail unless the spec asks for one, so this dereference depends
        // on the .detail = true above.
        row.txtDetail = Ref<Text>(*parts.detail);
        row.txtProcess = Ref<Text>(parts.progress);
        row.txtCoins = Ref<Text>(parts.coins);
        row.btnIncomplete = Ref<Object>(parts.go.object());
        row.btnGet = Ref<Object>(parts.get.object());
        row.objDone = Ref<Object>(parts.done);
        row.imgCoins = Ref<Object>(parts.coinGroup);
        row.imgProcessBar = Ref<Object>(parts.bar);
        parts.go.on_click.add(row, &ItemAchievement::OnClickGo);
        parts.get.on_click.add(row, &ItemAchievement::Get);
        form.lstItemAchievement.emplace_back(row);
    }
}

// The chest under the daily list: its goal, the bar of claimed missions, its coins and the chest button.
void add_chest(Object& panel, FormMission& form) {
    Image& box = kit::picture(
        panel, "Chest",
        {.picture = kit::style::kPanel,
         .rect = {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .pivot = {0.5f, 0}, .size = {0, kChestHeight}},
         .sliced = true});
    // Groups what shows while the goal is still open, so one switch hides it all. In the chest's
    // 200 units, from the bottom up, the coins take 12 to 58, the bar 60 to 104 and the goal text
    // 110 to 184.
    Object& pending = kit::element(box.object(), "NotComplete", RectSpec::stretch(0, 0, 190, 0));
    form.objNotComplete = Ref<Object>(pending);
    form.txtTitleAll = kit::label(pending, "Goal",
                                  {.text = "",
                                   .rect = RectSpec::stretch(24, 110, 10, 16),
                                   .size = kit::style::kSmallSize,
                                   .alignment = Align::MiddleLeft});
    Object& bar = kit::progress_bar(
        pending,
        {.name = "Bar",
         .rect = {
             .anchor_min = {0, 0}, .anchor_max = {0, 0}, .pivot = {0, 0}, .position = {24, 60}, .size = {380, 44}}});
    form.imgFill = Ref<Object>(bar);
    form.txtProcessDailyAll = kit::label(bar, "Count", kit::on_colour("0/2", kit::style::kBlueOutline, 26));
    Object& reward = kit::element(
        pending, "Reward",
        {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .pivot = {0, 0}, .position = {24, 12}, .size = {200, 46}});
    kit::picture(reward, "Coin",
                 {.picture = kit::style::kCoin,
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {42, 42}}});
    form.txtCoinsMissionAll = kit::label(reward, "Amount",
                                         {.text = "+40",
                                          .rect = {.anchor_min = {0, 0.5f},
                                                   .anchor_max = {0, 0.5f},
                                                   .pivot = {0, 0.5f},
                                                   .position = {50, 0},
                                                   .size = {150, 46}},
                                          .alignment = Align::MiddleLeft});
    // Covers much the same area as NotComplete, so showing one means hiding the other. NotComplete
    // is the one that starts visible.
    Text& completed =
        kit::label(box.object(), "Completed",
                   {.text = "", .rect = RectSpec::stretch(24, 16, 190, 16), .size = kit::style::kSmallSize});
    localize(completed, Key::CongratulationYouCompletedAllDailyMissionTodayPleaseComeBackTomorrow);
    completed.object().set_active(false);
    form.objCompleted = Ref<Object>(completed.object());
    Button& chest = kit::icon_button(box.object(), {.role = role("chest"),
                                                    .picture = "daily/chest_closed",
                                                    .rect = {.anchor_min = {1, 0.5f},
                                                             .anchor_max = {1, 0.5f},
                                                             .pivot = {1, 0.5f},
                                                             .position = {-16, 0},
                                                             .size = {180, 150}}});
    chest.on_click.add(form, &FormMission::OnClickGet);
    form.btnGetGiftAll = Ref<Object>(chest.object());
    form.imgGetGift = Ref<Image>(*chest.object().get<Image>());
    // Index 0 is the closed picture, which the button also starts with, and index 1 is the ready
    // one.
    form.sttbtnGetGift[0] = "daily/chest_closed";
    form.sttbtnGetGift[1] = "daily/chest_ready";
    auto& motion = chest.object().add<TweenSet>();
    // Registers the pulse without playing it. It grows to 1.08 in 0.45 seconds and shrinks back in
    // the next 0.45, without end, so code that plays it also has to stop it.
    motion.add(
        "Ready",
        TweenStep::scale(1.08f, 0.45f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo}).from(1.0f));
    form.chestMotion = Ref<TweenSet>(motion);
    Text& badge = kit::badge(chest.object(), "!");
    // kit::badge returns the text, whose parent is the disc behind it. The disc is kept and
    // hidden, because hiding just the text would leave an empty disc on the chest.
    form.objNotify = Ref<Object>(*badge.object().parent());
    form.objNotify->set_active(false);
}

// A tab can hold more than one label, so every Text under it gets the tab's key. The bound of 2
// matches the size of `keys`, and children beyond it are left alone.
void localize_tabs(Object& strip, const Key (&keys)[2]) {
    for (size_t i = 0; i < strip.child_count() && i < 2; ++i)
        for (Text* label : strip.child(i).get_all_in_children<Text>(true)) localize(*label, keys[i]);
}
}  // namespace

// Builds the screen once and leaves it hidden. Instance is overwritten on every call, so a second
// call would make a second screen and point Instance at that one.
FormMission& mission_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Missions", .size = kSize});
    localize(*parts.title, Key::Mission);
    auto& form = add_form<FormMission>(parts);
    FormMission::Instance = Ref<FormMission>(form);
    form.clipClaimReward = "sounds/scoring_star";
    form.clipBtnClick = kit::style::kClick;
    Object& content = parts.content;
    auto coins = kit::counter(
        content, {.name = "Coins", .icon = kit::style::kCoin, .text = "0", .rect = from_top(-10, {240, 60}, 160)});
    form.txtCoins = Ref<Text>(coins.value);
    Image& vip = kit::picture(content, "Vip", {.picture = "daily/crown", .rect = from_top(-8, {72, 60}, -250)});
    vip.object().set_active(false);
    form.iconSub = Ref<Object>(vip.object());
    Object& strip = kit::tabs(content, {.name = kName,
                                        .titles = {"Daily", "Achievements"},
                                        .rect = from_top(-84, {580, 90}),
                                        .on_choose = [f = Ref<FormMission>(form)](int i) {
                                            // The Ref is tested first, so a tab press does nothing
                                            // once the form is gone.
                                            if (f) f->SelectTab(i);
                                        }});
    // Has to run before the badges are added below. Their texts end up under the tabs, and
    // localize_tabs would then replace the "!" with the tab's name.
    localize_tabs(strip, {Key::Daily, Key::Achievements});
    form.tabs = Ref<Object>(strip);
    // Tab 0 is Daily and tab 1 Achievements, the same order as the titles, the keys and the index
    // passed to SelectTab; all of them have to change together.
    for (int i = 0; i < 2; ++i) {
        Text& badge = kit::badge(strip.child(static_cast<size_t>(i)), "!");
        Object& disc = *badge.object().parent();
        disc.set_active(false);
        (i == 0 ? form.objNotifyDaily : form.objNotifyAchie) = Ref<Object>(disc);
    }
    // The top inset of 190 clears the tab strip, which ends 84 + 90 = 174 units below the
    // content's top.
    Object& daily = kit::element(content, "Daily", RectSpec::stretch(10, 12, 10, 190));
    // Leaves 200 + 12 = 212 units free under the list, so a gap of 12 stays above the chest.
    add_daily_rows(add_list(daily, kChestHeight + 12), form);
    add_chest(daily, form);
    Object& achievements = kit::element(content, "Achievements", RectSpec::stretch(10, 12, 10, 190));
    add_achievement_rows(add_list(achievements, 0), form);
    // Both pages fill the same area, so the second is hidden; the one left showing belongs to the
    // first tab.
    achievements.set_active(false);
    form.objPnDaily = Ref<Object>(daily);
    form.objPnAchievement = Ref<Object>(achievements);
    parts.root.set_active(false);
    return form;
}

// The component is on the root and not on the plate, so its own object stays active while the
// plate is hidden. The Achievement and Daily groups cover the same part of the plate and both are
// left active here, so one has to be hidden before the banner is shown.
MissionNotifyControl& mission_notify_view(Object& canvas) {
    Object& root = kit::element(canvas, "MissionNotify", RectSpec::stretch());
    auto& banner = root.add<MissionNotifyControl>();
    Image& plate = kit::picture(
        root, "Banner",
        {.picture = kit::style::kPanel, .rect = {.position = {0, kBannerShownY}, .size = {620, 150}}, .sliced = true});
    Object& face = plate.object();
    kit::picture(face, "Trophy",
                 {.picture = "daily/trophy",
                  .rect = {.anchor_min = {0, 0.5f},
                           .anchor_max = {0, 0.5f},
                           .pivot = {0, 0.5f},
                           .position = {18, 0},
                           .size = {100, 100}}});
    Object& achie = kit::element(face, "Achievement", RectSpec::stretch(130, 10, 20, 10));
    // Insets of 10 leave 130 of the plate's 150 units: the title takes the upper 66 and the detail
    // the lower 64, without overlap.
    banner.txtTitleAchie = kit::label(achie, "Title",
                                      {.text = "",
                                       .rect = RectSpec::stretch(0, 64, 0, 0),
                                       .size = kit::style::kBodySize,
                                       .alignment = Align::MiddleLeft});
    banner.txtDetailAchie = kit::label(achie, "Detail",
                                       {.text = "",
                                        .rect = RectSpec::stretch(0, 0, 0, 66),
                                        .size = kit::style::kSmallSize,
                                        .alignment = Align::MiddleLeft});
    Object& daily = kit::element(face, "Daily", RectSpec::stretch(130, 10, 20, 10));
    Text& headline = kit::label(daily, "Headline",
                                {.text = "",
                                 .rect = RectSpec::stretch(0, 64, 0, 0),
                                 .size = kit::style::kSmallSize,
                                 .color = Color::bytes(0x2d, 0x7d, 0x1c),
                                 .alignment = Align::MiddleLeft});
    localize(headline, Key::GoalReached);
    banner.txtTitleDaily = kit::label(daily, "Title",
                                      {.text = "",
                                       .rect = RectSpec::stretch(0, 0, 0, 62),
                                       .size = kit::style::kBodySize,
                                       .alignment = Align::MiddleLeft});
    banner.PopupNotify = Ref<Object>(face);
    banner.objAchie = Ref<Object>(achie);
    banner.objDaily = Ref<Object>(daily);
    auto& motion = face.add<TweenSet>();
    const glm::vec3 shown{0, kBannerShownY, 0}, hidden{0, kBannerHiddenY, 0};
    // Drops from 760 to 430 above the centre. OutBack runs a little past the target before it
    // settles.
    motion.add("Open", TweenStep::move_local(shown, kBannerInSeconds, {.ease = Ease::OutBack}).from(hidden));
    // The delay is part of this motion, so the banner's reading time needs no timer of its own.
    motion.add("Close",
               TweenStep::move_local(hidden, kBannerOutSeconds, {.delay = kBannerRestSeconds, .ease = Ease::InBack})
                   .from(shown));
    // Tells the component that the plate has arrived. The Ref is tested, so a motion that ends
    // after the banner is gone does nothing.
    motion.on_complete("Open", [b = Ref<MissionNotifyControl>(banner)] {
        if (b) b->OnOpenEnd();
    });
    motion.on_complete("Close", [b = Ref<MissionNotifyControl>(banner)] {
        if (b) b->OnCloseEnd();
    });
    banner.myAnim = Ref<TweenSet>(motion);
    // The motions sit on this hidden object, so showing the banner takes activating the plate as
    // well as playing Open.
    face.set_active(false);
    return banner;
}

}  // namespace gb
