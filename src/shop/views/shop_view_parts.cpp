/*
 * Supplies the placement and wiring helpers that the shop's popup builders call while they
 * assemble a screen. The rectangle helpers anchor to the middle of the parent's top or bottom
 * edge, and the others adjust or create labels, pictures and close actions.
 */
#include "shop/views/shop_view_parts.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization/localized_text.h"

namespace gb::shop_views {

namespace style = kit::style;
constexpr float kHeartSide = 200;

// Measured from the parent's top edge, so a negative y goes down: -90 lies 90 units below it.
RectSpec top(float y, glm::vec2 size, float x) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {x, y}, .size = size};
}
RectSpec bottom(float y, glm::vec2 size, float x) {
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {x, y}, .size = size};
}

void small(Text& text) {
    text.font_size = style::kSmallSize;
    text.max_size = style::kSmallSize;
}

// The list is cleared first, because otherwise the popup's own close handler would run as well as
// action.
void reclose(const kit::PopupParts& parts, std::function<void()> action) {
    parts.close->on_click.clear();
    parts.close->on_click.add(std::move(action));
}

Text& message(Object& content, Key key, RectSpec rect) {
    Text& text = kit::label(content, "Message", {.text = "", .rect = rect});
    localize(text, key);
    return text;
}

// A big picture with a number on it: a heart and its lives.
Text& numbered(Object& parent, const char* name, const char* picture, float y) {
    // The picture gets a square box and keeps its own proportions inside it, so a non-square one
    // isn't stretched.
    Image& heart = kit::picture(parent, name, {.picture = picture, .rect = top(y, {kHeartSide, kHeartSide})});
    heart.preserve_aspect = true;
    Text& count = kit::label(heart.object(), "Count", kit::on_colour("5", style::kRedOutline, style::kTitleSize + 10));
    count.object().get<RectTransform>()->set({.position = {0, 6}, .size = {160, 100}});
    return count;
}

}  // namespace gb::shop_views
