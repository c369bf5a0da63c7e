// The friends list: the per-friend heart flags of a new day, and the two comma lists read by position.

#include <nlohmann/json.hpp>

#include "data/key_data.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "social/felbo.h"

namespace gb {

namespace {
std::string text_of(const nlohmann::json& record, const char* member) {
    auto it = record.find(member);
    if (it == record.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Clears the claimed-heart flags once per day of the year.
void ResetHeartFlags(const nlohmann::json& friends) {
    const int today = VariableSystem::DayOfYear();
    if (!Prefs::has(KeyData::keyPreDayFbCheck)) Prefs::set_int(KeyData::keyPreDayFbCheck, today);
    if (Prefs::get_int(KeyData::keyPreDayFbCheck) == today) return;
    for (const auto& f : friends)
        if (f.is_object()) Prefs::set_int(Felbo::kReceivedPrefix + text_of(f, "id"), 0);
    Prefs::set_int(KeyData::keyPreDayFbCheck, today);
}
}  // namespace

void Felbo::GetFriendUsers() {
    if (!IsLoggedIn()) return;
    Services::social_network().query("me/friends?fields=id,name,first_name", OnFriends);
}

void Felbo::OnFriends(const GraphResult& answer) {
    if (!answer.error.empty()) {
        log::info("friends query failed: {}", answer.error);
        return;
    }
    const auto json = nlohmann::json::parse(answer.text, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return;
    const auto& friends = json["data"];
    if (!friends.empty()) {
        ResetHeartFlags(friends);
        std::string ids, names;
        for (const auto& f : friends) {
            if (!f.is_object()) continue;
            // A separator inside an id or a name would shift every later entry against its partner.
            ids += ListEntry(text_of(f, "id"), ',') + ",";
            names += ListEntry(text_of(f, "name"), ',') + ",";
        }
        ids += VariableSystem::UserId();
        if (ids.size() >= IdUserFriends.size()) {
            IdUserFriends = ids;
            NameFriends = names;
        }
    }
    MapController* map = MapController::instance.get();
    if (!IdUserFriends.empty() && map && map->levelManager) map->levelManager->StartGetInforFromServer();
}

}  // namespace gb
