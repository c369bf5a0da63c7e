/*
 * Builds the larger pieces and gives them their behaviour. A tab strip switches its own faces on a
 * tap before it tells the caller, and a row lays its texts out around an optional icon and button.
 * A toast runs its whole life on tweens set up at creation, ending with its own removal. A cover
 * stays until other code removes it. The toast and the wait sign move in real time, so they keep
 * going while the game is paused.
 */
#include "ui/kit/panels.h"

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/kit/sounds.h"

namespace gb::kit {

namespace {
constexpr float kTabGap = 8;
constexpr float kRowPadding = 18;
constexpr float kRowActionWidth = 180;
constexpr float kToastRise = 60;
constexpr float kToastIn = 0.25f;
constexpr float kToastOut = 0.3f;
constexpr float kWaitSignSize = 120;
constexpr float kWaitTurnSeconds = 1.2f;
}  // namespace

Object& tabs(Object& parent, const TabsSpec& spec) {
    Object& strip = element(parent, spec.name.empty() ? "Tabs" : spec.name + "Tabs", spec.rect);
    const size_t count = spec.titles.size();
    for (size_t i = 0; i < count; ++i) {
        // Each tab takes an equal share of the strip: two tabs span 0 to 0.5 and 0.5 to 1. The
        // negative width below trims 4 from both sides, leaving a gap of 8 between neighbours.
        const float lo = static_cast<float>(i) / count, hi = static_cast<float>(i + 1) / count;
        const std::string role = spec.name + "/tab/" + std::to_string(i);
        // The hit area is invisible but takes the pointer, while the two faces inside it do not.
        // Taps therefore land on the same object whichever face is showing.
        Image& hit = picture(strip, role,
                             {.rect = {.anchor_min = {lo, 0}, .anchor_max = {hi, 1}, .size = {-kTabGap, 0}},
                              .color = Color::clear(),
                              .takes_pointer = true});
        Button& button = hit.object().add<Button>();
        button.role = role;
        add_press_motion(button);
        const int index = static_cast<int>(i);
        // The faces change before the callback runs, so the caller finds the strip already up to
        // date. Tapping the tab that is already chosen calls back again.
        button.on_click.add(button, [strip = Ref<Object>(strip), index, choose = spec.on_choose] {
            choose_tab(*strip, index);
            if (choose) choose(index);
        });
        // Keep this order: the labels below reach the faces as child 0 and child 1.
        picture(hit.object(), "btn_off", {.picture = "kit/button_blue", .sliced = true});
        picture(hit.object(), "btn_on", {.picture = style::kPanel, .sliced = true});
        label(hit.object().child(0), "Label", on_colour(spec.titles[i], style::kBlueOutline, style::kBodySize));
        label(hit.object().child(1), "Label",
              {.text = spec.titles[i], .rect = RectSpec::stretch(12, 8, 12, 8), .color = style::kBrown});
    }
    // Sets the first faces without calling on_choose; the caller fills the first page itself.
    choose_tab(strip, spec.chosen);
    return strip;
}

// A child's position is its tab index, so the strip must hold nothing but tabs. An index outside
// the range leaves every tab looking unchosen.
void choose_tab(Object& strip, int chosen) {
    for (size_t i = 0; i < strip.child_count(); ++i) {
        Object& tab = strip.child(i);
        const bool is_chosen = static_cast<int>(i) == chosen;
        if (Object* off = tab.find_child("btn_off")) off->set_active(is_chosen);
        if (Object* on = tab.find_child("btn_on")) on->set_active(!is_chosen);
    }
}

RowParts list_row(Object& parent, const RowSpec& spec) {
    Image& back = picture(parent, spec.name, {.picture = style::kPanel, .rect = spec.rect, .sliced = true});
    Object& row = back.object();
    const float height = spec.rect.size.y;
    float left = kRowPadding;
    if (spec.icon) {
        // A row 120 high gets an icon 84 square, and the texts then start at 18 + 84 + 18 = 120.
        const float side = height - 2 * kRowPadding;
        Image& icon = picture(row, "Icon",
                              {.picture = spec.icon,
                               .rect = {.anchor_min = {0, 0.5f},
                                        .anchor_max = {0, 0.5f},
                                        .position = {kRowPadding + side / 2, 0},
                                        .size = {side, side}}});
        icon.preserve_aspect = true;
        left += side + kRowPadding;
    }
    // With a button the texts stop 216 short of the right end: 180 for the button and 18 on either
    // side of it.
    const float right = spec.action_role.empty() ? kRowPadding : kRowActionWidth + 2 * kRowPadding;
    // Half the difference of the insets shifts the box so that it runs exactly from left to right:
    // in a row 500 wide with insets 120 and 216 it is 164 wide, centred at 202, and spans 120 to
    // 284. The title fills the upper half of the row and the detail the lower.
    Text& title = label(row, "Title",
                        {.text = spec.title,
                         .rect = {.anchor_min = {0, 0.5f},
                                  .anchor_max = {1, 1},
                                  .position = {(left - right) / 2, -4},
                                  .size = {-left - right, -8}},
                         .color = style::kBrown,
                         .alignment = Align::MiddleLeft});
    Text& detail = label(row, "Detail",
                         {.text = spec.detail,
                          .rect = {.anchor_min = {0, 0},
                                   .anchor_max = {1, 0.5f},
                                   .position = {(left - right) / 2, 6},
                                   .size = {-left - right, -12}},
                          .size = style::kSmallSize,
                          .color = style::kBrown,
                          .alignment = Align::MiddleLeft});
    RowParts parts{row, title, detail};
    if (!spec.action_role.empty()) {
        // The address is that of the Button itself, which the returned parts only refer to, so it
        // stays good after they are gone.
        parts.action = &button(row, {.role = spec.action_role,
                                     .text = spec.action_text,
                                     .rect = {.anchor_min = {1, 0.5f},
                                              .anchor_max = {1, 0.5f},
                                              .position = {-kRowPadding - kRowActionWidth / 2, 0},
                                              .size = {kRowActionWidth, height - 2 * kRowPadding}},
                                     .on_click = spec.on_action})
                            .button;
    }
    return parts;
}

Object& toast(Object& parent, std::string text, float seconds) {
    Image& pill = picture(
        parent, "Toast",
        {.picture = style::kCounter, .rect = {.position = {0, -kToastRise}, .size = {520, 96}}, .sliced = true});
    Object& root = pill.object();
    // The group lets one fade take the pill and its words together.
    root.add<CanvasGroup>();
    LabelSpec words = on_colour(std::move(text), style::kInk, style::kBodySize);
    words.rect = RectSpec::stretch(28, 8, 28, 8);
    label(root, "Message", words);
    play_sound(style::kToast);
    // The pill was placed 60 low, so this relative rise brings it to its resting place.
    tween::move_local_y(root, kToastRise, kToastIn, {.ease = Ease::OutBack, .relative = true, .unscaled = true});
    // The fade waits for the rise and the stay: with the default 1.6 seconds it starts at 1.85 and
    // ends at 2.15, when the clock below removes the toast.
    tween::fade(root, 0, kToastOut, {.delay = kToastIn + seconds, .unscaled = true}).from(1);
    // Its own clock, in real time like the motion, so that a paused game still clears it.
    tween::value(root, 0.0f, 1.0f, kToastIn + seconds + kToastOut, [](float) {}, {.unscaled = true})
        .on_complete([ref = Ref<Object>(root)] {
            // The toast may have gone already, for instance along with its parent, so the
            // reference is checked first.
            if (Object* gone = ref.get()) Object::destroy(*gone);
        });
    return root;
}

Object& cover(Object& parent, const CoverSpec& spec) {
    Image& dim = picture(parent, spec.name, {.color = Color::black(spec.dim), .takes_pointer = true});
    if (spec.waiting) {
        Image& sign =
            picture(dim.object(), "Wait", {.picture = style::kStar, .rect = {.size = {kWaitSignSize, kWaitSignSize}}});
        // Linear, endless full turns join without a visible stop at the end of each loop.
        tween::rotate_local(sign.object(), -360, kWaitTurnSeconds,
                            {.ease = Ease::Linear, .loops = -1, .relative = true, .unscaled = true});
    }
    return dim.object();
}

}  // namespace gb::kit
