/*
 * Builds the small pieces that show a number: the top bar's counter, the badge, the starred
 * progress bar and the reward. All are assembled from the kit's pictures and labels, with offsets
 * worked out from the size in the spec. The progress bar is the one piece with a later update:
 * show_progress finds the fill and the stars again by child name, so the names given at build time
 * must match those it looks up.
 */
#include "ui/kit/counters.h"

#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"

namespace gb::kit {

namespace {
constexpr float kIconOverhang = 1.3f;  // the counter's icon stands taller than the pill
constexpr float kBadgeSize = 48;
constexpr float kStarSize = 56;
constexpr float kFillInset = 6;

// Names count from one, so index 0 is "Star1". Building and updating a bar both go through here,
// which keeps the two in step.
std::string star_name(size_t index) {
    return "Star" + std::to_string(index + 1);
}
}  // namespace

CounterParts counter(Object& parent, const CounterSpec& spec) {
    Image& pill = picture(parent, spec.name, {.picture = style::kCounter, .rect = spec.rect, .sliced = true});
    const float height = spec.rect.size.y;
    // At the default height of 64 the icon is 83.2 square and centred 22.4 from the pill's left
    // end, so it sticks out about 19 past that end.
    const float icon_side = height * kIconOverhang;
    Image& icon = picture(pill.object(), "Icon",
                          {.picture = spec.icon,
                           .rect = {.anchor_min = {0, 0.5f},
                                    .anchor_max = {0, 0.5f},
                                    .position = {height * 0.35f, 0},
                                    .size = {icon_side, icon_side}}});
    icon.preserve_aspect = true;
    // The number keeps clear of a plus as wide as the pill is high; without one, 0.4 of the height
    // is enough for the rounded end.
    const float right = spec.plus_role.empty() ? height * 0.4f : height;
    LabelSpec value = on_colour(spec.text, style::kInk, style::kSmallSize + 4);
    value.rect = RectSpec::stretch(icon_side * 0.8f, 4, right, 4);
    // The parts hold references, so they are filled at once from finished pieces. The plus is a
    // pointer and stays null when no role was given.
    CounterParts parts{pill.object(), icon, label(pill.object(), "Value", value)};
    if (!spec.plus_role.empty()) {
        parts.plus = &icon_button(pill.object(), {.role = spec.plus_role,
                                                  .picture = style::kPlus,
                                                  .rect = {.anchor_min = {1, 0.5f},
                                                           .anchor_max = {1, 0.5f},
                                                           .position = {-height / 2 + 4, 0},
                                                           .size = {height, height}},
                                                  .on_click = spec.on_plus});
    }
    return parts;
}

Text& badge(Object& owner, std::string text) {
    // The disc's centre lies 12 inside the owner's top right corner, so a quarter of the disc's
    // width hangs over each of the two edges.
    Image& disc = picture(owner, "Badge",
                          {.picture = style::kBadge,
                           .rect = {.anchor_min = {1, 1},
                                    .anchor_max = {1, 1},
                                    .position = {-kBadgeSize / 4, -kBadgeSize / 4},
                                    .size = {kBadgeSize, kBadgeSize}}});
    LabelSpec number = on_colour(std::move(text), style::kRedOutline, style::kSmallSize);
    number.outline_width = style::kThinOutline;
    number.rect = RectSpec::stretch(6, 6, 6, 6);
    return label(disc.object(), "Count", number);
}

Object& progress_bar(Object& parent, const BarSpec& spec) {
    Image& trough = picture(parent, spec.name, {.picture = style::kBar, .rect = spec.rect, .sliced = true});
    picture(trough.object(), "Fill",
            {.picture = style::kBarFill,
             .rect = RectSpec::stretch(kFillInset, kFillInset, kFillInset, kFillInset),
             .sliced = true});
    for (size_t i = 0; i < spec.stars.size(); ++i) {
        const float at = spec.stars[i];
        // The anchor places a star by its share of the bar's width, so 0.5 stands in the middle
        // whatever the width. Stars start empty, and show_progress below lights those already
        // reached.
        picture(trough.object(), star_name(i),
                {.picture = style::kStarEmpty,
                 .rect = {.anchor_min = {at, 0.5f}, .anchor_max = {at, 0.5f}, .size = {kStarSize, kStarSize}}});
    }
    show_progress(trough.object(), spec.value, spec.stars);
    return trough.object();
}

// Pass the stars in the order the bar was built with, since they are matched by index; those
// beyond the end of a shorter list keep the picture they had. A missing fill or star is skipped.
void show_progress(Object& bar, float value, const std::vector<float>& stars) {
    // Clamping comes first, so an overshooting value neither pushes the fill out of the trough nor
    // misses a star at 1.
    value = std::clamp(value, 0.0f, 1.0f);
    if (Object* fill = bar.find_child("Fill")) {
        // A sliced fill keeps its rounded ends: it shortens rather than being cut.
        const float full = bar.get<RectTransform>()->size().x - 2 * kFillInset;
        // Pinned to the left end, the fill grows rightwards: a bar 460 wide at 0.55 has 448 to
        // fill and shows 246.4. This width is fixed until the next call, so a bar that is resized
        // needs another one.
        fill->get<RectTransform>()->set(RectSpec{.anchor_min = {0, 0},
                                                 .anchor_max = {0, 1},
                                                 .pivot = {0, 0.5f},
                                                 .position = {kFillInset, 0},
                                                 .size = {full * value, -2 * kFillInset}});
        fill->set_active(value > 0);
    }
    for (size_t i = 0; i < stars.size(); ++i)
        if (Object* star = bar.find_child(star_name(i)))
            star->get<Image>()->sprite = Sprites::get(value >= stars[i] ? style::kStar : style::kStarEmpty);
}

Object& reward_icon(Object& parent, const RewardSpec& spec) {
    Object& root = element(parent, spec.name, spec.rect);
    // A reward of 140 by 160 gets an icon of min(140, 120) = 120 at the top. The amount's strip
    // takes the lowest 48, so it overlaps the icon by 8.
    const float side = std::min(spec.rect.size.x, spec.rect.size.y * 0.75f);
    Image& icon = picture(
        root, "Icon",
        {.picture = spec.icon,
         .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -side / 2}, .size = {side, side}}});
    icon.preserve_aspect = true;
    LabelSpec amount = on_colour(spec.amount, style::kInk, style::kBodySize);
    amount.rect = {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .position = {0, 24}, .size = {0, 48}};
    label(root, "Amount", amount);
    return root;
}

}  // namespace gb::kit
