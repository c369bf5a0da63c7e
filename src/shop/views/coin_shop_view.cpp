// The coin shop: the balance on top; the first face with three packs, the coin subscription and the day's gift
// rows, and a button to the seven packs; each row a pile of coins, its amount (old and sale amounts while a sale
// runs), its extras and the store's price on its buy button.
#include "shop/views/coin_shop_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/coin_shop_table.h"
#include "shop/form_shop.h"
#include "shop/item_shop.h"
#include "shop/price_labels.h"
#include "shop/purchase_items.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/units.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"

namespace gb {

namespace {
namespace style = kit::style;

// The popup's full size; the rows, the counter and the restore button are laid out inside its
// content.
constexpr glm::vec2 kSize{680, 1180};
constexpr float kRowHeight = 112;
constexpr float kRowGap = 8;
constexpr float kLessRowGap = 22;  // the first face's four rows share the page's height
constexpr float kLessRow = 176;    // the first face has room for larger rows
constexpr float kBuyWidth = 180;
constexpr float kPad = 10;
constexpr float kChip = 40;
constexpr float kChipText = 64;
constexpr const char* kName = "FormShop";
constexpr const char* kBuyDone = "sounds/curent_purchase";

// A small picture and its amount, in a row's detail line.
struct Chip {
    const char* icon;
    std::string text;
};

// What differs from one coin row to the next. The place in row_looks is the display row, while
// item is what gets bought, so two rows may sell the same item.
struct RowLook {
    int item;             // the purchase item its button buys
    const char* picture;  // the pile
    std::vector<Chip> chips;
    // Gives the row a second pair of amount labels, txtPriceAds and txtOldPriceAds.
    bool adsVariant = false;
};

// Hangs a rect from the middle of the parent's top edge; a negative y moves it down into the
// parent.
RectSpec top(float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, y}, .size = size};
}

// The click keeps a Ref and tests it before the call, so a click that comes when the shop is gone
// does nothing.
std::function<void()> buy(FormShop& shop, int item) {
    return [s = Ref<FormShop>(shop), item] {
        if (s) s->IapItems(item);
    };
}

// The store's price on a button's label.
void price_of(Text& label, int item) {
    auto product = purchase_items::ProductOf(item);
    // An item without a store product gets no LocalizePrice, and its label keeps the text it was
    // built with, which buy_button leaves empty.
    if (!product) return;
    auto& price = label.object().add<LocalizePrice>();
    price.idProduct = std::string(*product);
    price.localizePrice = Ref<Text>(label);
}

// Spans the parent's width at a fixed height. No position is given, because the column's layout
// group stacks the rows.
Object& row_back(Object& parent, const std::string& name, float height = kRowHeight) {
    Image& back = kit::picture(parent, name,
                               {.picture = style::kPanel,
                                .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, height}},
                                .sliced = true});
    return back.object();
}

// A square picture inset by kPad on the left, top and bottom. A 112 row gives a side of 92 centred
// at x 56, and a 176 row a side of 156 centred at 88. With its margins the picture takes a square
// as wide as the row is high, which is why callers pass the row's height as the lead of the
// labels.
Image& pile(Object& row, const char* picture, float height = kRowHeight) {
    const float side = height - 2 * kPad;
    Image& icon = kit::picture(row, "Icon",
                               {.picture = picture,
                                .rect = {.anchor_min = {0, 0.5f},
                                         .anchor_max = {0, 0.5f},
                                         .position = {kPad + side / 2, 0},
                                         .size = {side, side}}});
    icon.preserve_aspect = true;
    return icon;
}

// The amount label's place: the upper half between the pile and the button.
RectSpec amount_rect(float dx, float lead) {
    // The anchors stretch, so the size is what is taken off the row's width and the position
    // shifts the centre. With lead 112 and dx 0, left is 112 and right is 200: the label is 312
    // narrower than the row and its centre moves by -44, leaving 112 free for the pile and 200 for
    // the button.
    const float left = lead + dx, right = kBuyWidth + 2 * kPad;
    return {.anchor_min = {0, 0.5f},
            .anchor_max = {1, 1},
            .position = {(left - right) / 2, -2},
            .size = {-left - right, -6}};
}

// Makes an amount label with empty text, to be filled by the caller or by the component that keeps
// it. A dx above 0 moves only the left edge; the right edge stays clear of the button.
Text& amount(Object& row, const char* name, float lead, float dx = 0, int size = style::kButtonSize) {
    kit::LabelSpec spec = kit::on_colour("", style::kBrown, size);
    spec.color = style::kBrown;
    // Clears the outline that on_colour was given, leaving plain brown letters on the panel.
    spec.outline = Color::clear();
    spec.alignment = Align::MiddleLeft;
    spec.rect = amount_rect(dx, lead);
    Text& label = kit::label(row, name, spec);
    return label;
}

// Lays the chips out in the row's lower half with the same side margins as amount_rect: lead on
// the left, 200 on the right. An empty list still makes the "Extras" element.
void chips(Object& row, const std::vector<Chip>& list, float lead) {
    Object& line = kit::element(row, "Extras",
                                {.anchor_min = {0, 0},
                                 .anchor_max = {1, 0.5f},
                                 .position = {(lead - kBuyWidth - 2 * kPad) / 2, 6},
                                 .size = {-lead - kBuyWidth - 2 * kPad, -8}});
    auto& layout = line.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    layout.spacing = 4;
    layout.child_alignment = Align::MiddleLeft;
    for (const Chip& chip : list) {
        Image& icon = kit::picture(line, "Chip", {.picture = chip.icon, .rect = {.size = {kChip, kChip}}});
        icon.preserve_aspect = true;
        // A chip without text shows its picture alone and takes no label space in the line.
        if (chip.text.empty()) continue;
        Text& text = kit::label(line, "ChipText",
                                {.text = chip.text,
                                 .rect = {.size = {kChipText, kChip}},
                                 .size = style::kSmallSize,
                                 .color = style::kBrown,
                                 .alignment = Align::MiddleLeft});
        (void)text;
    }
}

// Only item decides what is bought; role just names the button. The height is capped at that of a
// common row, so the button is 180 by 92 in both the 112 and the 176 rows.
Button& buy_button(Object& row, FormShop& shop, int item, const std::string& role, float height = kRowHeight) {
    auto parts = kit::button(row, {.role = role,
                                   .text = "",
                                   .rect = {.anchor_min = {1, 0.5f},
                                            .anchor_max = {1, 0.5f},
                                            .position = {-kPad - kBuyWidth / 2, 0},
                                            .size = {kBuyWidth, std::min(height, kRowHeight) - 2 * kPad}},
                                   .on_click = buy(shop, item)});
    price_of(parts.label, item);
    return parts.button;
}

// A coin row: its ItemShop labels, the no-adverts badge and the buy button.
ItemShop& coin_row(Object& parent, FormShop& shop, int display, const RowLook& look, float height = kRowHeight) {
    Object& row = row_back(parent, "Row" + std::to_string(display), height);
    auto& item = row.add<ItemShop>();
    Image& icon = pile(row, look.picture, height);
    Image& badge =
        kit::picture(icon.object(), "NoAds",
                     {.picture = "icons/remove_ads",
                      .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {26, -24}, .size = {48, 48}}});
    // Collects the badges in build order, which is not display order; coin_shop_view replaces this
    // list once all rows exist.
    shop.lstObjAdsInShop.emplace_back(badge.object());
    item.txtPriceNormal = amount(row, "Amount", height);
    // The old amount stands where the normal one does, in smaller letters, and the sale amount
    // starts 110 further right so that both can be read side by side.
    item.txtOldPrice = amount(row, "OldAmount", height, 0, style::kSmallSize);
    item.txtOldPrice->set_color(Color::bytes(0x9a, 0x7a, 0x5a));
    item.txtPriceSale = amount(row, "SaleAmount", height, 110);
    item.txtPriceSale->set_color(style::kRedOutline);
    // These labels lie on the same spots as the normal and old amounts, so only one of the pairs
    // can be readable at a time.
    if (look.adsVariant) {
        item.txtPriceAds = amount(row, "AdsAmount", height);
        item.txtOldPriceAds = amount(row, "OldAdsAmount", height, 0, style::kSmallSize);
    }
    Image& sale =
        kit::picture(row, "Sale",
                     {.picture = "shop/sale",
                      .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {60, -14}, .size = {96, 48}}});
    // The percentage is written into the text once, as the row is built, so prosale must have its
    // value before that.
    Text& percent =
        kit::label(sale.object(), "Percent",
                   kit::on_colour("+" + std::to_string(shop.prosale) + "%", style::kRedOutline, style::kSmallSize));
    (void)percent;
    item.objSale = Ref<Object>(sale.object());
    std::vector<Chip> extras = look.chips;
    chips(row, extras, height);
    // The role holds both the item and the display row, because the item alone is not unique: item
    // 2 is sold as "FormShop/buy/2/2" in the long list and "FormShop/buy/2/7" on the first face.
    buy_button(row, shop, look.item,
               std::string(kName) + "/buy/" + std::to_string(look.item) + "/" + std::to_string(display), height);
    return item;
}

Object& column(Object& parent, const std::string& name, RectSpec rect, float gap = kRowGap) {
    Object& list = kit::element(parent, name, rect);
    auto& layout = list.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    layout.spacing = gap;
    // Children take the column's width, so a child such as the "See more" button can be built with
    // a width of 0. Heights stay as each child sets them.
    layout.control_child_width = true;
    layout.padding = {.left = 4, .right = 4, .top = 4, .bottom = 4};
    return list;
}

// A row without an ItemShop: it does not enter lstItemShop, and its amounts are written here once
// from the table. The second chip reads as the daily coins, an "x" and the number of days.
void subscription_row(Object& parent, FormShop& shop) {
    const CoinShopTable& table = CoinShop();
    Object& row = row_back(parent, "Subscription", kLessRow);
    pile(row, "shop/coins_4", kLessRow);
    Text& title = amount(row, "Amount", kLessRow);
    title.set_text(std::to_string(table.subscriptionCoins));
    chips(row,
          {{"icons/unlimited_lives", hours_text(1)},
           {"icons/gold", std::to_string(table.subscriptionDailyCoins) + "x" + std::to_string(table.subscriptionDays)}},
          kLessRow);
    buy_button(row, shop, FormShop::kSubscriptionItem, std::string(kName) + "/buy/26", kLessRow);
}

// The row of the changing pack. An ItemPack holds its labels and gift pictures, and the shop
// reaches the row through itemPack.
void pack_row(Object& parent, FormShop& shop) {
    Object& row = row_back(parent, "SpendPack", kLessRow);
    auto& pack = row.add<ItemPack>();
    pack.formShop = Ref<FormShop>(shop);
    const std::array<const char*, ItemPack::kOffers> gifts = {"icons/rainbow", "icons/show_more_way",
                                                              "icons/three_ball_show", "icons/dragon"};
    // The pictures, one for each of the pack's offers, lie on top of each other in the pile's
    // place, so the pack has to show one and hide the rest.
    for (size_t i = 0; i < gifts.size(); ++i) pack.lstGifts[i] = Ref<Object>(pile(row, gifts[i], kLessRow).object());
    pack.txtCoin = amount(row, "Amount", kLessRow);
    Text& gift = amount(row, "Gift", kLessRow, 0, style::kBodySize);
    // amount() puts a label in the upper half; this moves the gift's text to the lower half, where
    // other rows have their chips.
    gift.object().get<RectTransform>()->set({.anchor_min = {0, 0},
                                             .anchor_max = {1, 0.5f},
                                             .position = {(kLessRow - kBuyWidth - 2 * kPad) / 2, 6},
                                             .size = {-kLessRow - kBuyWidth - 2 * kPad, -8}});
    pack.txtGift = gift;
    buy_button(row, shop, FormShop::kSpendPackItem, std::string(kName) + "/buy/14", kLessRow);
    shop.itemPack = pack;
    // Comes after the labels and pictures are assigned, so the pack has them when the first offer
    // is set.
    pack.SetGift(0);
    // The row starts hidden, and an inactive child leaves no gap in the column.
    row.set_active(false);
}

// The gift row for free users, with fixed amounts from the table; both boosters come in the same
// number. It starts hidden, and the shop keeps it as objItemPackFreeUser to show it.
void free_user_row(Object& parent, FormShop& shop) {
    const CoinShopTable& table = CoinShop();
    Object& row = row_back(parent, "FreeUserPack", kLessRow);
    pile(row, "level_screens/gift", kLessRow);
    amount(row, "Amount", kLessRow).set_text(std::to_string(table.freeUserCoins));
    const std::string n = "x" + std::to_string(table.freeUserBoosters);
    chips(row, {{"icons/unlimited_lives", hours_text(1)}, {"icons/dragon", n}, {"icons/rainbow", n}}, kLessRow);
    buy_button(row, shop, FormShop::kFreeUserItem, std::string(kName) + "/buy/13", kLessRow);
    shop.objItemPackFreeUser = Ref<Object>(row);
    row.set_active(false);
}

// Display rows 0 to 6: the seven packs, each its own item; rows 7 to 9 the first face's packs 2, 3 and 7.
std::array<RowLook, FormShop::kRows> row_looks() {
    // The order is tied to the loops in coin_shop_view: places 0 to 6 go to the long list, 7 and
    // up to the first face. Places 2 and 7 both buy item 2, and 3 and 8 both buy item 3, with
    // their own pictures and chips.
    return {{
        {0, "shop/coins_1", {}},
        {1, "shop/coins_1", {}},
        {2, "shop/coins_2", {}},
        {3, "shop/coins_2", {{"icons/unlimited_lives", hours_text(1)}}},
        {4, "shop/coins_3", {{"icons/unlimited_lives", hours_text(2)}}},
        {5, "shop/coins_3", {{"icons/unlimited_lives", hours_text(5)}}},
        {6, "shop/coins_4", {{"icons/unlimited_lives", hours_text(24)}}},
        {2, "shop/coins_2", {}, true},
        {3, "shop/coins_3", {}, true},
        {7, "shop/coins_3", {{"icons/dragon", "+1"}}},
    }};
}
}  // namespace

// Builds the form, then the first face, then the long list, and last fills the shop's lists by
// display row. The shop gets a Ref to each part it has to show, hide or rewrite later, so a part
// added here needs its field set as well.
FormShop& coin_shop_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Shop", .size = kSize});
    localize(*parts.title, Key::Shop);
    auto& shop = add_form<FormShop>(parts);
    // Comes before any row is built, since the rows read values from the shop as they are made.
    shop.Configure(CoinShop());
    shop.clipAudioBuyDone = kBuyDone;
    shop.clipBtnClick = style::kClick;
    // Drops whatever the popup had put on its close button, so that a click runs FormShop::Close
    // alone.
    parts.close->on_click.clear();
    parts.close->on_click.add(shop, &FormShop::Close);
    Object& content = parts.content;

    auto coins =
        kit::counter(content, {.name = "Coins", .icon = style::kCoin, .text = "0", .rect = top(-46, {280, 64})});
    shop.txtCoins = coins.value;

    Object& all = kit::element(content, "CoinAll", RectSpec::stretch(6, 6, 6, 92));
    shop.objCoinAll = Ref<Object>(all);
    const auto looks = row_looks();
    // Filled out of order, first face first, but indexed by display row, so the order of building
    // does not matter to the lists made from it.
    std::array<Ref<ItemShop>, FormShop::kRows> rows;

    Object& less = column(all, "CoinLess", RectSpec::stretch(), kLessRowGap);
    shop.objCoinLess = Ref<Object>(less);
    Object& more = kit::element(all, "CoinMore", RectSpec::stretch());
    shop.objCoinMore = Ref<Object>(more);

    // The column stacks its children in the order they are made: these packs come first, then the
    // subscription, the two hidden rows and the "See more" button.
    for (int r = 7; r < FormShop::kRows; ++r)
        rows[static_cast<size_t>(r)] = Ref<ItemShop>(coin_row(less, shop, r, looks[static_cast<size_t>(r)], kLessRow));
    // Display rows 7 and 8 are the first face's copies of items 2 and 3; the shop holds them
    // separately from the long list's rows.
    shop.objItem2Less = Ref<Object>(rows[7]->object());
    shop.objItem3Less = Ref<Object>(rows[8]->object());
    subscription_row(less, shop);
    pack_row(less, shop);
    free_user_row(less, shop);
    auto seeMore = kit::button(less, {.role = std::string(kName) + "/more",
                                      .text = "See more",
                                      .tone = kit::Tone::Blue,
                                      .rect = {.size = {0, 96}},
                                      .on_click = [s = Ref<FormShop>(shop)] {
                                          if (s) s->ShowMore();
                                      }});
    localize(seeMore.label, Key::SeeMore);

    Object& viewport = kit::element(more, "Viewport", RectSpec::stretch());
    viewport.add<RectMask>();
    // Invisible, but it takes the pointer, so a drag that starts in a gap between two rows still
    // scrolls the list.
    kit::picture(viewport, "Back", {.color = Color{0, 0, 0, 0}, .takes_pointer = true});
    // The list hangs from the viewport's top edge and grows downwards. Its height is fixed at 7 *
    // (112 + 8) + 8 = 848, which covers the rows, their gaps and the padding; another row needs
    // both this number and the loop's limit raised.
    Object& list = column(
        viewport, "Packs",
        {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 7 * (kRowHeight + kRowGap) + 8}});
    for (int r = 0; r < 7; ++r)
        rows[static_cast<size_t>(r)] = Ref<ItemShop>(coin_row(list, shop, r, looks[static_cast<size_t>(r)]));
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = Ref<RectTransform>(*list.get<RectTransform>());
    shop.scrollrectMore = scroll;
    // The long list starts hidden and the first face is left showing; the "See more" button calls
    // ShowMore for the change.
    more.set_active(false);
    // Badges by display position, as the ad-free rule counts them.
    std::vector<Ref<Object>> badges(FormShop::kRows);
    // Puts rows and badges in display order, in place of the order coin_row collected them in,
    // which began with row 7. The path relies on the names "Icon" from pile and "NoAds" from
    // coin_row, so renaming either breaks the lookup.
    for (int r = 0; r < FormShop::kRows; ++r) {
        shop.lstItemShop.push_back(rows[static_cast<size_t>(r)]);
        badges[static_cast<size_t>(r)] = Ref<Object>(*rows[static_cast<size_t>(r)]->object().find_child("Icon/NoAds"));
    }
    shop.lstObjAdsInShop = badges;

    auto restore = kit::button(content, {.role = std::string(kName) + "/restore",
                                         .text = "Restore",
                                         .tone = kit::Tone::Blue,
                                         .rect = kit::at_bottom(80, 260),
                                         .on_click = [s = Ref<FormShop>(shop)] {
                                             if (s) s->_OnClickRestore();
                                         }});
    localize(restore.label, Key::RestorePurchase);
    shop.objRestorePurchase = Ref<Object>(restore.button.object());
    // Starts hidden; the shop holds the button as objRestorePurchase to bring it up.
    restore.button.object().set_active(false);

    // The backdrop glow behind the frame while the shop is up.
    Image& glow = kit::picture(parts.root, "BaseHide",
                               {.picture = "rewards/glow", .rect = {.position = {0, 420}, .size = {760, 420}}});
    // As the newest child the glow would draw over the frame; index 1 moves it to just after the
    // root's first child, behind the rest.
    glow.object().set_sibling_index(1);
    glow.object().set_active(false);
    shop.objBaseHide = Ref<Object>(glow.object());
    return shop;
}

}  // namespace gb
