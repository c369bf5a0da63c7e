/*
 * Builds the all-packs popup from a fixed table of five rows. Each table entry gives a row's
 * purchase item, picture, title and store product, and its index gives the row's place. The
 * contents of the timed packs come from the form's pack table, while those of the two gift packs
 * are written here. A buy button passes its row's item to the form.
 */
#include "shop/views/all_pack_view.h"

#include <array>

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/form_all_pack.h"
#include "shop/price_labels.h"
#include "shop/views/pack_view_parts.h"
#include "ui/forms/views/form_view.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormAllPack";
constexpr glm::vec2 kSize{660, 1140};
constexpr float kRowHeight = 200;
constexpr float kRowGap = 8;

struct RowLook {
    int item;
    const char* picture;
    Key title;
    const char* product;
};
constexpr std::array<RowLook, 5> kRows{{
    {10, "packs/island", Key::GiftFromTheIsland, "vq.starterpack"},
    {11, "packs/sea", Key::GiftFromTheSea, "vq.greatpack"},
    {12, "packs/ocean", Key::GiftFromTheOcean, "vq.superpack"},
    {13, "packs/super", Key::SuperGift, "freeuser_giftpack"},
    {14, "packs/gift_1", Key::SpecialItem, "special_giftpack"},
}};

// The rows' contents: the timed packs from the pack table, the gift packs as they are granted.
GiftPack contents_of(const RowLook& row, const std::vector<GiftPack>& table) {
    // Items 10 to 12 become pack kinds 1 to 3, so the cast depends on the enum's numbers. Items 13
    // and 14 are cast too, but the check in the loop keeps them from matching the table.
    const auto type = static_cast<PACK>(row.item - 9);
    for (const GiftPack& pack : table)
        if (row.item <= 12 && pack.Type == type) return pack;
    // These contents are for display: the row draws them and grants nothing, so they have to be
    // kept in step with the real gift by hand.
    if (row.item == 13)
        return {.Gifts = {{BoostType::Dragon, 2},
                          {BoostType::ShowMoreWay, 2},
                          {BoostType::RainBow, 2},
                          {BoostType::ThreeBallShow, 2}},
                .Coin = 1500,
                .HeartTime = 1};
    if (row.item == 14) return {.Gifts = {{BoostType::ShowMoreWay, 15}}, .Coin = 3500};
    // A timed pack that the table lacks gets an empty pack, and its row is still built.
    return {};
}

void add_row(Object& content, FormAllPack& form, size_t index) {
    const RowLook& look = kRows[index];
    // y is the row's centre: -112 for the first row and -320 for the second, 208 lower. The fifth
    // row ends at -1044, so more or taller rows need a larger kSize.
    const float y = -12 - static_cast<float>(index) * (kRowHeight + kRowGap) - kRowHeight / 2;
    Image& card =
        kit::picture(content, "Row" + std::to_string(look.item),
                     {.picture = kit::style::kPanel, .rect = from_top({0, y}, {600, kRowHeight}), .sliced = true});
    Object& row = card.object();
    kit::picture(row, "Picture",
                 {.picture = look.picture,
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {86, 6}, .size = {160, 150}}});
    localized(row, "Title", look.title,
              {.rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {390, -30}, .size = {390, 44}},
               .size = kit::style::kBodySize,
               .color = kit::style::kBrown});
    Object& goods = kit::element(
        row, "Contents", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {390, -94}, .size = {400, 74}});
    pack_contents(goods, contents_of(look, form.GiftPacks), {0, -37}, 400, 64);
    // The item is copied into the handler, so each button buys its own row's pack.
    auto buy = price_button(row, std::string(kName) + "/buy/" + std::to_string(look.item),
                            {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-104, 40}, .size = {180, 66}},
                            on(form, [item = look.item](FormAllPack& f) { f._IapItems(item); }));
    buy.price.idProduct = look.product;
}
}  // namespace

FormAllPack& all_pack_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = " ", .size = kSize});
    localize(*parts.title, Key::SpecialOffers);
    auto& form = add_form<FormAllPack>(parts);
    // The table has to be in the form before the rows are added, since add_row reads it for their
    // contents.
    form.GiftPacks = PackTable::Shipped().GiftPacks;
    for (size_t i = 0; i < kRows.size(); ++i) add_row(parts.content, form, i);
    return form;
}

}  // namespace gb
