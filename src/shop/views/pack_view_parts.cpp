/*
 * Shared builders for the pack screens. Most make objects under a given parent and return the
 * component that the caller goes on to wire, such as a countdown or a price. pack_contents has the
 * real layout work: it turns a GiftPack into cells, splits them into rows and sizes each row by
 * weight. Prices start as empty labels, each with a LocalizePrice component pointing at its text.
 */
#include "shop/views/pack_view_parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/packs/pack_grant.h"
#include "shop/price_labels.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr float kCellAspect = 1.16f;
// Coins and hours carry longer texts than a booster's "x4", so their cells are wider.
constexpr float kWideCell = 1.5f;
constexpr float kCellGap = 8;  // keeps neighbouring amounts from reading as one number

// Width of a cell in units of a booster's cell: 1.5 for coins and hours, 1 for the rest.
float weight_of(BoostType type) {
    return type == BoostType::Gold || type == BoostType::UnLimitTimePlay ? kWideCell : 1.0f;
}
}  // namespace

// y is negative to go down, as the anchor is the parent's top edge. At {0, -170} a 460 high
// picture reaches 60 above that edge, because the point is its centre.
RectSpec from_top(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {at.x, at.y}, .size = size};
}

// The label is made with the spec's own text first, then localize ties it to the key.
Text& localized(Object& parent, std::string name, Key key, const kit::LabelSpec& spec) {
    Text& text = kit::label(parent, std::move(name), spec);
    localize(text, key);
    return text;
}

CountDownTimes& pack_countdown(Object& parent, RectSpec rect) {
    Image& pill = kit::picture(parent, "CountDown", {.picture = kit::style::kCounter, .rect = rect, .sliced = true});
    kit::picture(pill.object(), "Clock",
                 {.picture = "level_screens/clock",
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {28, 0}, .size = {56, 56}}});
    Text& left = kit::label(pill.object(), "Time", kit::on_colour("", kit::style::kInk, kit::style::kSmallSize));
    // The clock covers the first 56 from the left, so the time starts at 58 to stay clear of it.
    left.object().get<RectTransform>()->set(RectSpec::stretch(58, 4, 14, 4));
    auto& countdown = pill.object().add<CountDownTimes>();
    // No start time is set here. Callers may still change this entry, as the special face does
    // with its key.
    countdown.countDowns.push_back(
        {.keyName = "CountDownTimePack", .type = Times::Minutes, .runOffGame = true, .txtCountDownTime = left});
    return countdown;
}

// A type without a case of its own gets the random icon, so a newly added type shows that until it
// has a picture here.
const char* reward_picture(BoostType type) {
    switch (type) {
        case BoostType::Gold: return "icons/gold";
        case BoostType::UnLimitTimePlay: return "icons/unlimited_lives";
        case BoostType::RainBow: return "icons/rainbow";
        case BoostType::Dragon: return "icons/dragon";
        case BoostType::ShowMoreWay: return "icons/show_more_way";
        case BoostType::ThreeBallShow: return "icons/three_ball_show";
        case BoostType::RemoveAds: return "icons/remove_ads";
        default: return "icons/random";
    }
}

void pack_contents(Object& parent, const GiftPack& pack, glm::vec2 at, float width, float cell) {
    struct Cell {
        BoostType type;
        std::string amount;
    };
    // Coins come first and get a cell even when the amount is 0; hours get one when above 0, and
    // then the boosters follow in the pack's order.
    std::vector<Cell> cells{{BoostType::Gold, std::to_string(pack.Coin)}};
    if (pack.HeartTime > 0) cells.push_back({BoostType::UnLimitTimePlay, pack_grant::HoursText(pack.HeartTime)});
    for (const GiftBooster& gift : pack.Gifts) cells.push_back({gift.Type, fmt::format("x{}", gift.NumberBooster)});
    // Counts cells as if none were wide; the narrowing below makes up for it. At least 1, or a
    // width smaller than a cell would leave the loop stepping by 0 forever.
    const size_t perRow = std::max<size_t>(1, static_cast<size_t>(width / cell));
    // Taken from the full cell, not the narrowed one, so rows keep the same height and distance.
    const float height = cell * kCellAspect;
    for (size_t first = 0, row = 0; first < cells.size(); first += perRow, ++row) {
        const size_t end = std::min(cells.size(), first + perRow);
        float weights = 0;
        for (size_t i = first; i < end; ++i) weights += weight_of(cells[i].type);
        // A row holds at least one cell, since first is below the size, so the subtraction cannot
        // wrap round.
        const float gaps = kCellGap * static_cast<float>(end - first - 1);
        const float unit = std::min(cell, (width - gaps) / weights);  // a full row narrows its cells to stay inside
        // Left edge of the row. Coins, hours and four boosters in 580 weigh 7 with gaps of 40: the
        // unit is 540 / 7, about 77.1, so the row fills 580 and starts 290 left of the centre.
        float x = at.x - (weights * unit + gaps) / 2;
        for (size_t i = first; i < end; ++i) {
            const float wide = weight_of(cells[i].type) * unit;
            kit::reward_icon(
                parent, {.name = "Gift" + std::to_string(i),
                         .icon = reward_picture(cells[i].type),
                         .amount = cells[i].amount,
                         .rect = from_top({x + wide / 2, at.y - static_cast<float>(row) * height}, {wide, height})});
            x += wide + kCellGap;
        }
    }
}

// The returned references point at components under parent, so they last as long as those objects.
// The caller sets the product on the price or hands it to its form.
PriceButton price_button(Object& parent, const std::string& role, RectSpec rect, std::function<void()> on_click) {
    auto parts = kit::button(parent, {.role = role, .text = "", .rect = rect, .on_click = std::move(on_click)});
    auto& price = parts.label.object().add<LocalizePrice>();
    price.localizePrice = Ref<Text>(parts.label);
    return {price, parts.button};
}

LocalizePrice& old_price(Object& parent, RectSpec rect) {
    Text& text = kit::label(parent, "OldPrice", {.text = "", .rect = rect, .size = kit::style::kBodySize});
    text.set_color(Color::bytes(0x9a, 0x6a, 0x48));
    // A child of the label, stretched with it, so the line hides and moves together with the
    // price.
    kit::picture(
        text.object(), "Strike",
        {.picture = nullptr, .rect = RectSpec::stretch(90, 22, 90, 22), .color = Color::bytes(0xe0, 0x30, 0x30)});
    auto& price = text.object().add<LocalizePrice>();
    price.localizePrice = Ref<Text>(text);
    return price;
}

}  // namespace gb
