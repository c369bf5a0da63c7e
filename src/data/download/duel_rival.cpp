// The duel's rival: a random player from the game server, or a bot name when none is saved.

#include <nlohmann/json.hpp>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/net/http_request.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/unicode.h"
#include "social/felbo.h"
#include "social/util.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
// A rival's name as the duel screens show it.
constexpr int kRivalNameLength = 9;
// A server that returns the player among the random players is asked once more for each duel offer, no more.
constexpr int kRivalAsksAgain = 1;

// A record's text member, empty when missing or not a text.
std::string TextMember(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}
}  // namespace

void GameManagers::GetRivalRandom() {
    m_rivalAsksLeft = kRivalAsksAgain;
    RequestRival();
}

void GameManagers::RequestRival() {
    Ref<GameManagers> self(this);
    try {
        start_routine(Torvo::GetRandomUser([self](const HttpReply& reply) {
            if (self) self->OnRivalReply(reply);
        }));
    } catch (const std::exception& error) {
        log::debug("the rival request did not start: {}", error.what());
    }
}

void GameManagers::OnRivalReply(const HttpReply& reply) {
    if (reply.text.empty() || reply.text.find("records") == std::string::npos) return;
    const auto parsed = nlohmann::json::parse(reply.text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("records") || !parsed["records"].is_array()) return;
    bool metSelf = false;
    for (const auto& record : parsed["records"]) {
        if (!record.is_object()) break;
        const std::string id = TextMember(record, "FbId");
        if (id.empty()) continue;
        // The player is no rival of their own: skip the record, and ask again once below.
        if (id == Felbo::UserId) {
            metSelf = true;
            continue;
        }
        Prefs::set_text(KeyData::keyFbIdPvP, id);
        if (Prefs::get_text(KeyData::keyUserNamePvp).empty())
            Prefs::set_text(KeyData::keyUserNamePvp, TextMember(record, "UserName"));
    }
    if (metSelf && m_rivalAsksLeft > 0) {
        --m_rivalAsksLeft;
        RequestRival();
    }
}

std::string GameManagers::GetRivalNamePVP() {
    std::string name = Prefs::get_text(KeyData::keyUserNamePvp);
    if (name.empty()) {
        name = CoreUtils::RandomName();
        Prefs::set_text(KeyData::keyUserNamePvp, name);
    }
    return GetNewCharsByLength(name, kRivalNameLength);
}

std::string GameManagers::GetNewCharsByLength(std::string_view name, int length) {
    if (length < 0) return {};
    return unicode::truncate(name, static_cast<size_t>(length));
}

SpriteRef GameManagers::GetRivalAvtPVP() const {
    const std::string id = Prefs::get_text(KeyData::keyFbIdPvP);
    return id.empty() ? nullptr : Util::GetSpriteAvtFriend(id);
}

void GameManagers::ResetRival() {
    Prefs::set_text(KeyData::keyFbIdPvP, "");
    Prefs::set_text(KeyData::keyUserNamePvp, "");
}

bool GameManagers::CheckRivalExist() const {
    return !Prefs::get_text(KeyData::keyFbIdPvP).empty();
}

}  // namespace gb
