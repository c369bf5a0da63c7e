// Watch-video gifts: for each of the seven level bands, the gifts that one is drawn from by weight.

#include "data/design/design_names.h"
#include "data/design/design_readers.h"

namespace gb {

namespace {
constexpr size_t kBands = 7;

GiftBox ReadGift(const TableField& row) {
    GiftBox gift;
    gift.type = static_cast<RewardType>(row.at("type").choice(RewardTypeNames()));
    gift.probability = row.at("probability").number();
    // The weight must be above 0, so each gift listed has a share in the draw and a band's total
    // cannot be 0.
    if (gift.probability <= 0) row.at("probability").fail("must be above 0");
    gift.isMinMax = row.at("isMinMax").flag();
    // Only the amount in use is read: min and max for a random one, number for a fixed one; the
    // rest stay 0. With min 2, a max of 2 passes and 1 is refused.
    if (gift.isMinMax) {
        gift.min = row.at("min").integer(1);
        gift.max = row.at("max").integer(gift.min);
    } else {
        gift.number = row.at("number").integer(1);
    }
    return gift;
}
}  // namespace

void ReadGifts(const TableField& root, DesignTables& tables) {
    const TableField list = root.at("lstRewardGiftBoxVideo");
    const auto bands = list.list();
    // Bands are known by position alone, so a missing or extra one would shift the others.
    if (bands.size() != kBands) list.fail("must hold 7 level bands");
    tables.lstRewardGiftBoxVideo.clear();
    for (const TableField& band : bands) {
        GiftBoxWatchVideo& gifts = tables.lstRewardGiftBoxVideo.emplace_back();
        for (const TableField& row : band.list("lstGiftBox")) gifts.lstGiftBox.push_back(ReadGift(row));
        if (gifts.lstGiftBox.empty()) band.at("lstGiftBox").fail("is empty");
    }
}

}  // namespace gb
