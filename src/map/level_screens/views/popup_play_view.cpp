/*
 * Builds the popup shown before a level and hands its parts to FormPopupPlay, which fills them in
 * when a level is loaded. The view creates the frame and the form first, then the stars, boosters
 * and friends, and takes the play panels, coin gift and reward toast from the shared screen parts.
 * Buttons reach the form through a Ref that is tested on each click. The order in which stars,
 * boosters and friends are handed over gives them their index or id, so the loops must keep it.
 */
#include "map/level_screens/views/popup_play_view.h"

#include <array>
#include <string>

#include "map/level_screens/booster.h"
#include "map/level_screens/booster_type.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/item_friend_in_popup_play.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/booster_icons.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr const char* kName = "FormPopupPlay";
constexpr glm::vec2 kSize{660, 1120};
constexpr float kSlot = 150;
// Distance between column centres; slots of 150 leave 30 between them.
constexpr float kColumn = 180;
// Heights of the two booster rows, measured from the top of the content to the centre of the row.
// They are 170 apart, so 20 remains between slots.
constexpr std::array<float, 2> kRows{-320, -490};
constexpr const char* kCooldownKey = "PopupPlayGiftCooldown";
constexpr int kFriendRows = 3;

std::string role(const std::string& what) {
    return std::string(kName) + "/" + what;
}

// Gives the centre of a slot, counted row by row in threes. Index 4 has column 1 and row 1, so it
// lies at (0, -490); index 5 lies at (180, -490). The index must be below 6, since kRows has two
// entries.
glm::vec2 slot_at(size_t index) {
    return {(static_cast<float>(index % 3) - 1) * kColumn, kRows[index / 3]};
}

void add_stars(Object& content, FormPopupPlay& form) {
    // Each entry holds x, y and size; the middle star is larger and stands higher than its
    // neighbours.
    constexpr std::array<glm::vec3, 3> kStars{{{-130, -105, 100}, {0, -80, 124}, {130, -105, 100}}};
    for (size_t i = 0; i < kStars.size(); ++i) {
        const float x = kStars[i].x, y = kStars[i].y, size = kStars[i].z;
        Image& empty = kit::picture(content, "Star" + std::to_string(i),
                                    {.picture = kit::style::kStarEmpty, .rect = top_rect({x, y}, {size, size})});
        Image& lit = kit::picture(empty.object(), "On", {.picture = kit::style::kStar});
        // The form is given just the lit picture, a child of the empty one, so hiding it leaves
        // the empty star in view. The write is by index, so lstStar must already have room for
        // three.
        form.lstStar[i] = lit.object();
    }
}

// Two rows of three; a row centres the widgets that its level shows, and a lone row stands in the middle of the
// band that two would fill, clear of the title and the friends alike.
std::array<Object*, 2> add_rows(Object& content) {
    // The band spans both rows exactly: its centre is at -405 and its height is 170 + 150 = 320,
    // from -245 down to -565.
    Object& band = kit::element(content, "BoosterRows",
                                top_rect({0, (kRows[0] + kRows[1]) / 2}, {3 * kColumn, kRows[0] - kRows[1] + kSlot}));
    auto& column = band.add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Vertical;
    // Works out to 170 - 150 = 20, so with both rows shown their centres fall at -320 and -490,
    // the same heights that slot_at gives the locked tiles.
    column.spacing = kRows[0] - kRows[1] - kSlot;
    column.child_alignment = Align::MiddleCenter;
    std::array<Object*, 2> rows{};
    for (size_t r = 0; r < rows.size(); ++r) {
        Object& row = kit::element(band, "BoosterRow" + std::to_string(r), {.size = {3 * kColumn, kSlot}});
        auto& layout = row.add<LayoutGroup>();
        layout.kind = LayoutGroup::Kind::Horizontal;
        // Works out to 30, so three widgets take 510 of the row's 540 and are centred at -180, 0
        // and 180, matching the columns of slot_at.
        layout.spacing = kColumn - kSlot;
        layout.child_alignment = Align::MiddleCenter;
        rows[r] = &row;
    }
    return rows;
}

// Builds one booster widget: the tile, its selection marks, its count, the plus and the lock. The
// parts are layered in the order they are added, so the lock, added last, covers the rest. The
// index picks both the booster type and the number sent with a click.
Booster& add_widget(Object& row, FormPopupPlay& form, size_t index) {
    Object& root = kit::element(row, "Booster" + std::to_string(index), {.size = {kSlot, kSlot}});
    auto& widget = root.add<Booster>();
    widget.type = kStartBoosters[index];  // the buttons' ids follow this order
    Image& ring = kit::picture(
        root, "Selected",
        {.picture = "level_screens/selected", .rect = RectSpec::stretch(-12, -12, -12, -12), .sliced = true});
    kit::picture(root, "Slot", {.picture = "level_screens/slot", .sliced = true});
    Button& face = kit::icon_button(root, {.role = role("booster/" + std::to_string(index)),
                                           .picture = booster_icon(kStartBoosters[index]),
                                           .rect = {.size = {112, 112}},
                                           .on_click = [f = Ref<FormPopupPlay>(form), index] {
                                               // The click sends the position in the list, not the
                                               // booster's type, so it must agree with the widget's
                                               // place in form.Boosters.
                                               if (f) f->_BoosterClick(static_cast<int>(index));
                                           }});
    (void)face;
    Image& check =
        kit::picture(root, "Check", {.picture = "level_screens/check", .rect = corner_rect({1, 0}, {-8, 8}, 60)});
    Object& badge = kit::element(root, "Count", RectSpec::stretch());
    Text& count = kit::badge(badge, "0");
    Image& plus = kit::picture(root, "Buy", {.picture = kit::style::kPlus, .rect = corner_rect({1, 0}, {-6, 6}, 56)});
    // A locked booster shows its tile in sand under a padlock.
    Image& lock = kit::picture(root, "Lock", {.picture = "level_screens/slot_locked", .sliced = true});
    lock.set_color({1, 1, 1, 0.85f});
    kit::picture(lock.object(), "Padlock", {.picture = "level_screens/lock", .rect = {.size = {70, 80}}});
    // The ring and the check mark form one list, because together they mark a selected booster.
    widget.lstObjectSelected = {ring.object(), check.object()};
    widget.objNumber = badge;
    widget.txtNumber = count;
    widget.objAdd = plus.object();
    widget.objLock = lock.object();
    // Runs after the parts are assigned, so the widget starts from a count of zero with its fields
    // already in place.
    widget.Init(0, false);
    return widget;
}

// Builds a cover of locked tiles for the whole booster area under one object, so the form can show
// or hide them together. The tiles use fixed positions from slot_at and not a layout group, so
// they stay in place whatever the real rows show.
void add_booster_lock(Object& content, FormPopupPlay& form) {
    Object& cover = kit::element(content, "BoosterLock");
    for (size_t i = 0; i < kStartBoosters.size(); ++i) {
        Image& slot = kit::picture(
            cover, "Slot" + std::to_string(i),
            {.picture = "level_screens/slot_locked", .rect = top_rect(slot_at(i), {kSlot, kSlot}), .sliced = true});
        kit::picture(slot.object(), "Lock", {.picture = "level_screens/lock", .rect = {.size = {64, 72}}});
    }
    form.boosterLock = cover;
}

void add_boosters(Object& content, FormPopupPlay& form) {
    Text& title = kit::label(content, "BoosterTitle",
                             {.text = "", .rect = top_rect({-45, -200}, {470, 56}), .size = kit::style::kBodySize});
    localize(title, Key::BoostersUnlockAtLevel15).isUpper = true;
    form.txtBoosterTitle = title;
    Button& info = kit::icon_button(content, {.role = role("info"),
                                              .picture = "level_screens/info",
                                              .rect = top_rect({255, -200}, {84, 84}),
                                              .on_click = [f = Ref<FormPopupPlay>(form)] {
                                                  if (f) f->_BoosterInformationClick();
                                              }});
    form.btnBoosterInformation = info;
    add_booster_lock(content, form);
    const auto rows = add_rows(content);
    // Boosters are appended in index order, so form.Boosters[i] is the widget whose button sends
    // i. Indices 0 to 2 go to the first row and 3 to 5 to the second; a seventh start booster
    // would run past the two rows.
    for (size_t i = 0; i < kStartBoosters.size(); ++i) form.Boosters.push_back(add_widget(*rows[i / 3], form, i));
}

void add_friends(Object& content, FormPopupPlay& form) {
    for (int i = 0; i < kFriendRows; ++i) {
        Image& card = kit::picture(content, "Friend" + std::to_string(i),
                                   {.picture = kit::style::kPanel,
                                    .rect = top_rect({(static_cast<float>(i) - 1) * 186.0f, -660}, {172, 130}),
                                    .sliced = true});
        auto& row = card.object().add<ItemFriendInPopupPlay>();
        // Ids count from 1 while the loop counts from 0, so the leftmost card has id 1.
        row.id = i + 1;
        Image& avatar = kit::picture(card.object(), "Avatar",
                                     {.picture = "level_screens/avatar", .rect = top_rect({0, -38}, {64, 64})});
        row.avtDefault = avatar.object();
        Text& name =
            kit::label(card.object(), "Name",
                       {.text = "", .rect = top_rect({0, -86}, {156, 30}), .size = kit::style::kSmallSize - 6});
        Text& score = kit::label(card.object(), "Score",
                                 kit::on_colour("0", kit::style::kBlueOutline, kit::style::kSmallSize - 4));
        // The spec from on_colour is passed on as it is, so the score gets its place in the card
        // afterwards.
        score.object().get<RectTransform>()->set(top_rect({0, -114}, {156, 28}));
        name.wrap = false;  // a rival's full name on one line, shrunk to the card, clear of the score
        row.txtName = name;
        row.txtScore = score;
        form.lstItemFriends.push_back(row);
    }
}
}  // namespace

FormPopupPlay& add_popup_play(Object& canvas) {
    // The kit is told to leave out its cross; the view adds its own below, with a role and a
    // handler that calls the form.
    auto parts = kit::popup(canvas, {.name = kName, .title = "Level", .size = kSize, .close = false});
    auto& form = add_form<FormPopupPlay>(parts);
    localize(*parts.title, Key::Level).isEndAddString = true;
    // The ribbon's title is also the form's level text, so there is no separate label for the
    // level.
    form.txtLevel = *parts.title;
    kit::close_button(parts.panel, {.role = role("close"), .on_click = [f = Ref<FormPopupPlay>(form)] {
                                        if (f) f->OnClickClose();
                                    }});
    add_stars(parts.content, form);
    add_boosters(parts.content, form);
    add_friends(parts.content, form);
    add_play_panels(parts.content, form);
    add_coin_gift(parts.content, form, kCooldownKey);
    form.UIGiftBoxReward = add_reward_toast(parts.root, kName);
    return form;
}

}  // namespace gb
