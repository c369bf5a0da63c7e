/*
 * Runs the sign-in with the social network and keeps the player's identity. A new login goes from
 * FBLogin through the "me" query to OnIdentity, which saves the id and name, calls LoginSuccess
 * and then registers the player. A login that the client still holds at start takes a shorter way:
 * FBInit reads the saved identity and calls LoginSuccess without registering. Both ways fill
 * UserId and UserName first, because the later steps read them from there.
 */
#include "social/felbo.h"

#include <nlohmann/json.hpp>

#include "data/data_cache.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/system/device.h"
#include "social/felbo_steps.h"

namespace gb {

namespace {
const std::vector<std::string> kReadPermissions = {"user_friends", "public_profile"};
}  // namespace

bool Felbo::IsLoggedIn() {
    return Services::social_network().logged_in();
}

void Felbo::FBInit() {
    SocialNetwork& network = Services::social_network();
    // A repeated call in the same run only reports the activation; the login steps are not run
    // again.
    if (network.initialized()) {
        isInit = true;
        network.activate_app();
        return;
    }
    network.initialize(
        [] {
            SocialNetwork& client = Services::social_network();
            isInit = true;
            client.activate_app();
            client.set_auto_log_app_events(true);
            log::info("FB.Init completed: Is user logged in? {}", client.logged_in());
            if (!client.logged_in()) return;
            UserId = Prefs::get_text(DataCache::FB_ID);
            UserName = Prefs::get_text(DataCache::FB_USER);
            LoginSuccess();
        },
        [](bool shown) { log::debug("social network screens {}", shown ? "shown" : "hidden"); });
}

void Felbo::FBLogin() {
    Services::social_network().login(kReadPermissions, [](const SocialLoginResult& result) {
        if (!result.error.empty()) {
            log::info("social login failed: {}", result.error);
            return;
        }
        // A login can end without an error and without a session, for instance when the player
        // cancels, so the client is asked.
        if (!Services::social_network().logged_in()) return;
        Services::social_network().query("me?fields=id,name", [](const GraphResult& answer) {
            if (!answer.error.empty()) {
                log::info("identity query failed: {}", answer.error);
                return;
            }
            OnIdentity(answer.text);
        });
    });
}

void Felbo::FbLogOut() {
    Services::social_network().logout();
}

// Turns "_" into "-" and drops "#": "en_US" becomes "en-US", and "zh_CN_#Hans" becomes
// "zh-CN-Hans".
std::string Felbo::Locale() {
    std::string locale = Device::facts().locale;
    std::string out;
    for (char c : locale)
        if (c != '#') out += c == '_' ? '-' : c;
    return out;
}

std::string Felbo::ListEntry(std::string_view name, char separator) {
    std::string entry(name);
    for (char& c : entry)
        if (c == separator) c = ' ';
    return entry;
}

void Felbo::OnIdentity(std::string_view raw) {
    log::info("identity: {}", raw);
    // With exceptions turned off, bad text gives a discarded value, which fails the object test
    // below.
    const auto json = nlohmann::json::parse(raw, nullptr, false);
    if (!json.is_object() || !json.contains("id")) return;
    // A numeric id is written out as digits; a string is taken directly, since dump would leave
    // its quotes on.
    const auto text = [](const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
    UserId = text(json["id"]);
    VariableSystem::UserId(UserId);
    UserName = json.contains("name") && !json["name"].is_null() ? text(json["name"]) : std::string();
    Prefs::set_text(DataCache::FB_ID, UserId);
    Prefs::set_text(DataCache::FB_USER, UserName);
    LoginSuccess();
    felbo_steps::RegisterPlayer();
}

}  // namespace gb
