/*
 * Builds the bar's object tree and ties each piece to the UIMapBottom form, which drives it later:
 * the floor's named tweens, one ButtonBottom per entry and the island entry. The floor and the
 * buttons are made in their closed state, scaled to nothing, with the buttons at the menu's place,
 * and the bar is left inactive. Showing it enables the form, whose Open leads to the fan-out.
 */
#include "map/bottom_bar/views/bottom_bar_view.h"

#include "island/ui_your_island.h"
#include "map/bottom_bar/button_bottom.h"
#include "map/bottom_bar/ui_map_bottom.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr float kBarHeight = 150;
constexpr glm::vec2 kMenuAt{78, 78};
constexpr float kMenuSize = 124;
constexpr float kFloorLeft = 120;
constexpr float kFloorHeight = 120;
constexpr float kSlot = 90;      // a button's width
constexpr float kRowLeft = 130;  // the buttons share the floor from here to kRowRight from the right edge
constexpr float kRowRight = 12;
constexpr float kDesignWidth = 720;
constexpr float kStagger = 0.06f;  // between one button and the next
constexpr float kFloorSeconds = 0.35f;
constexpr glm::vec2 kIslandAt{-82, 250};

RectSpec from_bottom_left(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .position = at, .size = size};
}

void add_floor(Object& bar, UIMapBottom& form) {
    Image& floor = kit::picture(bar, "Floor",
                                {.picture = "bottom_bar/floor",
                                 .rect = {.anchor_min = {0, 0},
                                          .anchor_max = {1, 0},
                                          .pivot = {0, 0.5f},
                                          .position = {kFloorLeft, kMenuAt.y},
                                          .size = {-kFloorLeft - 12, kFloorHeight}},
                                 .sliced = true});
    auto& tweens = floor.object().add<TweenSet>();
    // The pivot is at the left edge, so scaling x from 0 to 1 unrolls the strip to the right, away
    // from the menu button. Both tweens state their start scale, so a restart does not depend on
    // where the last one stopped.
    tweens.add("Open", TweenStep::scale({1, 1}, kFloorSeconds, {.ease = Ease::OutCubic}).from(glm::vec2{0, 1}));
    tweens.add("Close",
               TweenStep::scale({0, 1}, kFloorSeconds, {.delay = 0.1f, .ease = Ease::InQuad}).from(glm::vec2{1, 1}));
    // Matches the start of "Open", so the strip has no width until that tween first plays.
    floor.object().set_local_scale({0, 1});
    form.floor = tweens;
}

// Each button has an equal share of the floor, however wide the screen; it comes out of the menu button, which at
// the design width stands `origin` from its place.
void add_entry(Object& row, UIMapBottom& form, const BottomEntry& entry, int index, int count) {
    // The middle of the entry's slot as a fraction of the row: with four entries 0.125, 0.375,
    // 0.625 and 0.875. The count is at least 1 here, because the caller's loop does not run for an
    // empty list.
    const float share = (index + 0.5f) / static_cast<float>(count);
    Object& spot = kit::element(row, entry.role,
                                {.anchor_min = {share, 0.5f}, .anchor_max = {share, 0.5f}, .size = {kSlot, kSlot}});
    Image& disc = kit::picture(spot, "Disc", {.picture = "bottom_bar/disc", .rect = {.size = {kSlot, kSlot}}});
    disc.raycast_target = true;
    Button& button = spot.add<Button>();
    button.role = "UIMapBottom/" + entry.role;
    kit::add_press_motion(button);
    // The callback is copied because the spec is only borrowed; an empty one is not added, since
    // calling an empty std::function throws.
    if (entry.on_click) button.on_click.add(button, [click = entry.on_click] { click(); });
    kit::picture(spot, "Icon", {.picture = entry.icon, .rect = {.position = {0, 3}, .size = {72, 72}}});

    auto& fan = spot.add<ButtonBottom>();
    // The way back from the slot to the menu button. At the design width the row is 578 wide, so
    // with four entries the first gets 78 - 130 - 72.25 = -124.25 and the last 78 - 130 - 505.75 =
    // -557.75.
    fan.origin = {kMenuAt.x - kRowLeft - share * (kDesignWidth - kRowLeft - kRowRight), 0};
    fan.target = {0, 0};
    fan.scale = 1;
    fan.delayOpen = fan.delayMoveTarget = kStagger * index;
    // Closing runs the stagger backwards: with four entries the first waits 0 s to open and 0.18 s
    // to close, and the last the reverse.
    fan.delayClose = fan.delayMoveOrigin = kStagger * (count - 1 - index);
    spot.set_local_scale(0);
    spot.get<RectTransform>()->set_anchored_position(fan.origin);
    form.lstButton.emplace_back(fan);
}

void add_island(Object& bar, UIMapBottom& form, const BottomBarSpec& spec) {
    Object& spot = kit::element(
        bar, "Island", {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = kIslandAt, .size = {130, 150}});
    Button& button = kit::icon_button(spot, {.role = "UIMapBottom/island",
                                             .picture = "bottom_bar/island",
                                             .rect = {.position = {0, 14}, .size = {124, 124}},
                                             .on_click = spec.on_island});
    tween::move_local_y(button.object(), 0.08f, 1.2f,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    Text& label = kit::label(spot, "Label", kit::on_colour("", kit::style::kInk, 26));
    label.object().get<RectTransform>()->set({.position = {0, -56}, .size = {150, 36}});
    label.wrap = false;
    localize(label, Key::YourIsland);
    form.uiYourIsland = spot.add<UIYourIsland>();
}
}  // namespace

UIMapBottom& add_bottom_bar(Object& canvas, const BottomBarSpec& spec) {
    Object& bar =
        kit::element(canvas, "UIMapBottom",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .pivot = {0.5f, 0}, .size = {0, kBarHeight}});
    auto& form = bar.add<UIMapBottom>();
    form.clipBtnClick = kit::style::kClick;
    add_floor(bar, form);
    const int count = static_cast<int>(spec.entries.size());
    // The row is 142 narrower than the bar and its middle is shifted by (130 - 12) / 2 = 59, which
    // puts its left edge at 130 and its right edge 12 short of the bar's.
    Object& row = kit::element(bar, "Row",
                               {.anchor_min = {0, 0},
                                .anchor_max = {1, 0},
                                .position = {(kRowLeft - kRowRight) / 2, kMenuAt.y},
                                .size = {-kRowLeft - kRowRight, 0}});
    for (int i = 0; i < count; ++i) add_entry(row, form, spec.entries[static_cast<size_t>(i)], i, count);
    add_island(bar, form, spec);
    // No sound is given here because _MenuClick plays clipBtnClick itself.
    Button& menu = kit::icon_button(bar, {.role = "UIMapBottom/menu",
                                          .picture = "bottom_bar/menu",
                                          .rect = from_bottom_left(kMenuAt, {kMenuSize, kMenuSize}),
                                          .sound = nullptr,
                                          .on_click = [f = Ref<UIMapBottom>(form)] {
                                              if (f) f->_MenuClick();
                                          }});
    (void)menu;
    bar.set_active(false);
    return form;
}

}  // namespace gb
