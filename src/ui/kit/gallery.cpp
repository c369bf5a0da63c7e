/*
 * Lays out a sample screen from the kit's pieces: counters on the canvas first, then a popup whose
 * content is filled from the top down. No handlers are given, so the buttons only move and sound,
 * though the tabs still switch faces by themselves.
 */
#include "ui/kit/gallery.h"

#include "ui/kit/kit.h"

namespace gb::kit {
namespace {

// The anchor picks the side and x moves inwards from it, so it is negative at the right edge and
// positive at the left.
RectSpec top_corner(float x_anchor, float x) {
    return {.anchor_min = {x_anchor, 1}, .anchor_max = {x_anchor, 1}, .position = {x, -50}, .size = {240, 64}};
}

// y is the centre's offset from the parent's top: -60 with a height of 84 spans 18 to 102 below
// it.
RectSpec from_top(float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, y}, .size = size};
}

}  // namespace

PopupParts gallery(Object& canvas) {
    counter(canvas, {.name = "Coins",
                     .icon = style::kCoin,
                     .text = "1,350",
                     .rect = top_corner(1, -150),
                     .plus_role = "Top/coins"});
    counter(canvas, {.name = "Lives",
                     .icon = style::kHeart,
                     .text = "12:41",
                     .rect = top_corner(0, 150),
                     .plus_role = "Top/lives"});
    // Made after the counters, so the popup's dim lies over them.
    auto parts = popup(canvas, {.name = "FormGallery", .title = "Level 26", .size = {620, 860}});
    Object& content = parts.content;
    tabs(content, {.name = "FormGallery", .titles = {"Daily", "Goals"}, .rect = from_top(-60, {480, 84})});
    // At 0.55 the star at 0.3 is lit and those at 0.6 and 0.9 stay empty.
    progress_bar(content, {.rect = from_top(-150, {460, 40}), .value = 0.55f, .stars = {0.3f, 0.6f, 0.9f}});
    list_row(content, {.icon = style::kCoin,
                       .title = "Save 7 kittens",
                       .detail = "Reward: 50 coins",
                       .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -270}, .size = {-40, 120}},
                       .action_role = "FormGallery/claim",
                       .action_text = "Claim"});
    Object& rewards =
        element(content, "Rewards",
                {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = {0, -40}, .size = {460, 160}});
    reward_icon(rewards, {.icon = style::kCoin, .amount = "500", .rect = {.position = {-150, 0}, .size = {140, 160}}});
    reward_icon(rewards, {.icon = style::kHeart, .amount = "x3", .rect = {.size = {140, 160}}});
    Object& star = reward_icon(
        rewards, {.icon = style::kStar, .amount = "x2", .rect = {.position = {150, 0}, .size = {140, 160}}});
    badge(star, "2");
    button(content, {.role = "FormGallery/play", .text = "Play", .rect = at_bottom(110, 300, 30)});
    return parts;
}

}  // namespace gb::kit
