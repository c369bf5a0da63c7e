/*
 * Builds one goal's row inside a list and returns references to its pieces, so the caller can
 * attach its own component and click handlers. All three faces, Go, Claim and done, are created at
 * once with only Go showing, and switching between them is left to the caller.
 */
#include "daily/views/goal_row.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr float kHeight = 150;
constexpr int kMinTextSize = 16;
constexpr float kDetailHeight = 50;  // two lines at the smallest size, between the title and the bar

// The pivot equals the anchor, so x is the gap between the two left edges and y moves the
// element's middle up or down from the parent's middle.
RectSpec left(float x, float y, glm::vec2 size) {
    return {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {x, y}, .size = size};
}
// Mirror of left(): x has to be negative to stay inside the row, so -16 leaves a gap of 16.
RectSpec right(float x, float y, glm::vec2 size) {
    return {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {x, y}, .size = size};
}
}  // namespace

GoalRowParts goal_row(Object& list, const GoalRowSpec& spec) {
    // The width of 0 relies on the list's layout to stretch the row, as add_list does with
    // control_child_width.
    Image& back =
        kit::picture(list, spec.name, {.picture = kit::style::kPanel, .rect = {.size = {0, kHeight}}, .sliced = true});
    Object& row = back.object();
    kit::picture(row, "Icon", {.picture = spec.icon, .rect = left(14, 0, {96, 96})});
    // Without a line under it the title may take two lines.
    const float titleY = spec.detail ? 44 : 22;
    // With a detail the title spans 22 to 66 and the detail -25 to 25, which just meets the bar's
    // top at -25. Without one the title spans -18 to 62.
    const float titleHeight = spec.detail ? 44 : 80;
    Text& title = kit::label(row, "Title",
                             {.text = "",
                              .rect = left(122, titleY, {272, titleHeight}),
                              .size = kit::style::kSmallSize,
                              .alignment = Align::MiddleLeft});
    Text* detail = nullptr;
    if (spec.detail)
        detail = &kit::label(row, "Detail",
                             {.text = "",
                              .rect = left(122, 0, {272, kDetailHeight}),
                              .size = 24,
                              .color = Color::bytes(0x9a, 0x64, 0x30),
                              .alignment = Align::MiddleLeft});
    title.min_size = kMinTextSize;
    if (detail) detail->min_size = kMinTextSize;
    Object& bar = kit::progress_bar(row, {.name = "Bar", .rect = left(122, -44, {300, 38})});
    Text& progress = kit::label(bar, "Count", kit::on_colour("0/0", kit::style::kBlueOutline, 24));
    Object& coinGroup = kit::element(row, "Reward", right(-16, 40, {160, 50}));
    kit::picture(coinGroup, "Coin", {.picture = kit::style::kCoin, .rect = left(0, 0, {46, 46})});
    Text& coins = kit::label(
        coinGroup, "Amount",
        {.text = "", .rect = left(50, 0, {110, 46}), .size = kit::style::kBodySize, .alignment = Align::MiddleLeft});
    auto go = kit::button(
        row, {.role = spec.role + "/go", .text = "Go", .tone = kit::Tone::Blue, .rect = right(-16, -26, {160, 80})});
    localize(go.label, Key::Go);
    // Claim uses the same rect as Go, so only one of the two may be active at a time.
    auto get = kit::button(row, {.role = spec.role + "/get", .text = "Claim", .rect = right(-16, -26, {160, 80})});
    localize(get.label, Key::Claim);
    Image& done = kit::picture(row, "Done", {.picture = "daily/done", .rect = right(-46, -10, {96, 96})});
    done.object().set_active(false);
    get.button.object().set_active(false);
    // detail is null when the spec asked for none. The references last only as long as the row's
    // objects.
    return {row, title, detail, progress, bar, coins, coinGroup, go.button, get.button, done.object()};
}

}  // namespace gb
