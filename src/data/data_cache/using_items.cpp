/*
 * Loads and saves the counts of used items as a single "-" joined record, and erases the player's
 * saved keys. The order of the fields in the text must be the same in loading and saving, as they
 * are found by position alone.
 */
#include "data/data_cache.h"
#include "data/data_cache/table_text.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr std::string_view kFirstRunCounts = "0-0-0-0";
}

void DataCache::GetDataUsingItem() {
    if (!Prefs::has(UsingItem_data_key)) Prefs::set_text(UsingItem_data_key, kFirstRunCounts);
    const table_text::Fields fields(Prefs::get_text(UsingItem_data_key));
    dataUsingItemCache = {.timesUsingRainbow = fields.Int(0, 0),
                          .timesUsingShowMoreWay = fields.Int(1, 0),
                          .timesUsingThreeBall = fields.Int(2, 0),
                          .timesUsingGodSea = fields.Int(3, 0)};
}

void DataCache::SaveDataUsingItem(bool) {
    const auto& c = dataUsingItemCache;
    std::string text =
        table_text::Record(c.timesUsingRainbow, c.timesUsingShowMoreWay, c.timesUsingThreeBall, c.timesUsingGodSea);
    text.pop_back();  // a single record, with no ","
    Prefs::set_text(UsingItem_data_key, text);
}

// Erases saved keys only: the caches in memory keep their values, and UsingItem_data_key is not
// among the keys.
void DataCache::DeleteUserData() {
    for (auto key :
         {FB_ID, Level_data_key, InforUser_data_key, Achievement_data_key, key_update_level_data_from_server})
        Prefs::erase(key);
}

}  // namespace gb
