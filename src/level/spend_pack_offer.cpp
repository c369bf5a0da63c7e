/*
 * Counts a booster's use, saves the count, and stores a pack offer once its conditions hold.
 */
#include "level/spend_pack_offer.h"

#include <array>
#include <string>

#include "data/data_cache.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
struct PackRule {
    int UsingItemCache::*counter;
    std::string_view logName;
    int moreThan;  // uses after which the offer is chosen
};
// Indexed by the SpendPack value, so the rows must keep the enum's order.
constexpr std::array<PackRule, 4> kRules = {{
    {&UsingItemCache::timesUsingRainbow, "timesUsingRainbow: ", 4},
    {&UsingItemCache::timesUsingShowMoreWay, "timesUsingShowMoreWay: ", 4},
    {&UsingItemCache::timesUsingThreeBall, "timesUsingThreeBall: ", 4},
    {&UsingItemCache::timesUsingGodSea, "timesUsingGodSea: ", 1},
}};
}  // namespace

void CountSpendPackUse(SpendPack pack) {
    const int index = static_cast<int>(pack);
    const PackRule& rule = kRules[static_cast<size_t>(index)];
    int& count = DataCache::dataUsingItemCache.*rule.counter;
    ++count;
    DataCache::SaveDataUsingItem(false);
    log::debug("{}{}", rule.logName, count);
    const bool chosen = Prefs::get_int(kKeyOpenPackSpendUser) != 0;
    const bool bought = Prefs::get_int(std::string(kKeyBoughtPackSpend) + std::to_string(index)) != 0;
    // The comparison is strict: with moreThan 4 the fifth use chooses the offer, with 1 the
    // second. The index is stored plus one because 0 reads as no choice, so pack 0 is stored as 1.
    if (!chosen && !bought && count > rule.moreThan) Prefs::set_int(kKeyOpenPackSpendUser, index + 1);
}

}  // namespace gb
