/*
 * Plays a social network inside the game's own process. login shows a dialog and holds the
 * caller's callback until a button leads to approve or cancel; the callbacks of the other calls
 * are posted to the main thread as well. The signed-in state is kept in a file of the save folder
 * and decides whether the "me" paths answer. The object must be owned by a shared_ptr, as
 * make_local_social does it, because login and query take weak references from it.
 */
#include "sandbox/social_standin.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/render/graphics_device.h"
#include "platform/services/main_thread.h"
#include "platform/system/save_folder.h"
#include "sandbox/drawn_avatar.h"
#include "sandbox/local_dialog.h"
#include "sandbox/made_up_players.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/units.h"

namespace gb::sandbox {

namespace {
std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}
constexpr const char* kDialog = "LocalSocial";
// kWelcomeHearts reaches index 4, so a number below five would drop one of them.
constexpr size_t kMadeUpFriends = 5;  // the first made-up players, the heart senders of a new player among them

// A weak reference, so that looking the network up does not keep it alive after its owner lets go.
std::weak_ptr<LocalSocialNetwork>& current() {
    static std::weak_ptr<LocalSocialNetwork> made;
    return made;
}

template <class F, class... Args>
void later(const F& fn, Args... args) {
    // The callback and its arguments are copied into the post, so a caller may clear its own copy
    // right after, as approve and cancel do.
    if (fn) MainThread::post([fn, args...] { fn(args...); });
}

std::vector<LocalFriend> friends_from_settings() {
    std::vector<LocalFriend> friends;
    for (size_t i = 0; i < kMadeUpFriends && i < kMadeUpPlayers.size(); ++i)
        friends.push_back({std::string(kMadeUpPlayers[i].id), std::string(kMadeUpPlayers[i].name)});
    const std::string extra = Settings::text("social_standin.friends");
    size_t start = 0;
    while (start < extra.size()) {
        // For the last entry find gives npos, which min turns into the end of the text.
        // "7:Ann;8:Bo" adds two friends; an entry without a colon or without an id before it is
        // skipped.
        const size_t end = std::min(extra.find(';', start), extra.size());
        const std::string entry = extra.substr(start, end - start);
        const size_t colon = entry.find(':');
        if (colon != std::string::npos && colon > 0)
            friends.push_back({entry.substr(0, colon), entry.substr(colon + 1)});
        start = end + 1;
    }
    return friends;
}

// The id after the leading "/" of a picture path: "/<id>/picture?...", percent-escapes decoded.
std::string picture_owner(const std::string& path) {
    // The path is not empty here, as answer has found "/picture" in it. "/42/picture?x" gives
    // begin 1, end 3 and the id "42".
    const size_t begin = path.front() == '/' ? 1 : 0;
    const size_t end = path.find("/picture", begin);
    if (end == std::string::npos) return {};
    std::string id;
    for (size_t i = begin; i < end; ++i) {
        if (path[i] == '%' && i + 2 < end) {
            id += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            id += path[i];
        }
    }
    return id;
}
}  // namespace

LocalSocialNetwork::LocalSocialNetwork()
    : m_id(Settings::text("social_standin.player_id", kDefaultId)),
      m_name(Settings::text("social_standin.player_name", kDefaultName)),
      m_friends(friends_from_settings()) {
    std::ifstream in(SaveFolder::file(kFileName));
    // A missing or malformed file parses to a discarded value, which is no object and leaves the
    // player signed out.
    const auto saved = nlohmann::json::parse(in, nullptr, false);
    m_logged_in = saved.is_object() && saved.value("signedIn", false);
}

void LocalSocialNetwork::save() const {
    std::ofstream out(SaveFolder::file(kFileName));
    out << nlohmann::json{{"signedIn", m_logged_in}}.dump();
    if (!out) log::warn("social network (stand-in): could not keep the sign-in in {}", kFileName);
}

void LocalSocialNetwork::initialize(std::function<void()> done, std::function<void(bool)>) {
    m_initialized = true;
    later(done);
}

void LocalSocialNetwork::login(std::vector<std::string> read_permissions,
                               std::function<void(const SocialLoginResult&)> done) {
    m_permissions = std::move(read_permissions);
    m_pending = std::move(done);
    // Weak, so the open dialog does not keep the network alive; a button pressed after it is gone
    // does nothing.
    std::weak_ptr<LocalSocialNetwork> self = shared_from_this();
    show_local_dialog({.name = kDialog,
                       .title = text(Key::SocialNetwork),
                       .notice = text(Key::LocalStandIn),
                       .detail = text_with(Key::SignInAsWithFriends, {m_name, std::to_string(m_friends.size())}),
                       .ok_role = std::string(kDialog) + "/signin",
                       .ok_text = text(Key::SignIn),
                       .cancel_role = std::string(kDialog) + "/cancel",
                       .ok =
                           [self] {
                               if (auto s = self.lock()) s->approve();
                           },
                       .cancel =
                           [self] {
                               if (auto s = self.lock()) s->cancel();
                           }});
}

void LocalSocialNetwork::approve() {
    hide_local_dialog(kDialog);
    // Set and saved before the callback is posted, so that the callback finds the player signed
    // in.
    m_logged_in = true;
    save();
    later(m_pending, SocialLoginResult{.granted_permissions = m_permissions});
    m_pending = nullptr;
}

void LocalSocialNetwork::cancel() {
    hide_local_dialog(kDialog);
    // m_logged_in stays as it was, so cancelling a repeated sign-in does not sign the player out.
    later(m_pending, SocialLoginResult{.cancelled = true});
    m_pending = nullptr;
}

void LocalSocialNetwork::logout() {
    m_logged_in = false;
    save();
}

GraphResult LocalSocialNetwork::answer(const std::string& path) const {
    // Profile pictures are public; everything about "me" needs the sign-in.
    if (path.find("/picture") != std::string::npos) {
        const std::string owner = picture_owner(path);
        if (owner.empty()) return {.error = "no such picture"};
        return {.text = "picture", .texture = picture_of(owner)};
    }
    if (!m_logged_in) return {.error = "not signed in"};
    // The "me" paths come without a leading slash, unlike picture paths, where it is optional.
    if (path.starts_with("me?")) return {.text = nlohmann::json{{"id", m_id}, {"name", m_name}}.dump()};
    if (path.starts_with("me/friends")) {
        // first_name ends at the first space: "Ann Lee" gives "Ann", while "Mira" has none and is
        // kept whole.
        nlohmann::json data = nlohmann::json::array();
        for (const LocalFriend& f : m_friends)
            data.push_back({{"id", f.id}, {"name", f.name}, {"first_name", f.name.substr(0, f.name.find(' '))}});
        return {.text = nlohmann::json{{"data", data}}.dump()};
    }
    return {.error = "unknown graph path " + path};
}

// The network serves the same picture for an id every time; a new graphics device needs them made again.
TextureInfo LocalSocialNetwork::picture_of(const std::string& id) const {
    if (m_pictures_generation != Graphics::generation()) {
        m_pictures.clear();
        m_pictures_generation = Graphics::generation();
    }
    // try_emplace adds an entry only for a new id, so a texture is made once per id and device
    // generation.
    auto [it, made] = m_pictures.try_emplace(id);
    if (made) it->second = Graphics::device().create_texture(drawn_avatar(id));
    return it->second;
}

void LocalSocialNetwork::query(const std::string& path, std::function<void(const GraphResult&)> done) {
    std::weak_ptr<LocalSocialNetwork> self = shared_from_this();
    MainThread::post([self, path, done] {
        // The answer is worked out when the post runs, so the sign-in state of that moment counts.
        // If the network is gone by then, done is not called.
        auto s = self.lock();
        if (s && done) done(s->answer(path));
    });
}

void LocalSocialNetwork::share_link(const LinkShare& link, std::function<void(const ShareResult&)> done) {
    m_shared.push_back(link);
    std::string note = text(Key::SharedOnLocalStandInOnly) + "\n" + link.title + "\n" + link.description;
    if (!link.url.empty()) note += "\n" + link.url;
    show_local_note(note);
    // Sharing reports the same fixed post id each time, whatever the link holds.
    later(done, ShareResult{.post_id = "local"});
}

void LocalSocialNetwork::log_app_event(const std::string& name, std::vector<std::pair<std::string, std::string>>) {
    log::info("social network (stand-in): app event {}", name);
}

std::shared_ptr<LocalSocialNetwork> make_local_social() {
    auto made = std::make_shared<LocalSocialNetwork>();
    // A later network takes the place of an earlier one in what local_social finds.
    current() = made;
    return made;
}

std::shared_ptr<LocalSocialNetwork> local_social() {
    // Null when none was made or its owner has released it, so callers must check.
    return current().lock();
}

}  // namespace gb::sandbox
