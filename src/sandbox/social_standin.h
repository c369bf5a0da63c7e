#pragma once
// The social network's stand-in: one local player with a few made-up friends and drawn profile pictures. Signing
// in opens a dialog over every scene that says the network is a local stand-in; its buttons are
// "LocalSocial/signin" and "LocalSocial/cancel". The sign-in is kept in the save folder, as a real network keeps
// its login between runs. Answers come on a later frame.
//
// Settings (all optional): "social_standin.player_id" and "social_standin.player_name" name the local player;
// "social_standin.friends" adds friends as "id:name" entries joined by ";", so that two copies of the game on one
// machine can be each other's friends.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/social_network.h"

namespace gb::sandbox {

struct LocalFriend {
    std::string id, name;
};

class LocalSocialNetwork final : public SocialNetwork, public std::enable_shared_from_this<LocalSocialNetwork> {
public:
    static constexpr const char* kFileName = "sandbox_social.json";
    static constexpr const char* kDefaultId = "2000000000000001";
    static constexpr const char* kDefaultName = "Jack Sailor";

    LocalSocialNetwork();

    void initialize(std::function<void()> done, std::function<void(bool)> visibility_changed) override;
    bool initialized() const override { return m_initialized; }
    void activate_app() override {}
    void set_auto_log_app_events(bool) override {}
    bool logged_in() const override { return m_logged_in; }
    void login(std::vector<std::string> read_permissions, std::function<void(const SocialLoginResult&)> done) override;
    void logout() override;
    void query(const std::string& path, std::function<void(const GraphResult&)> done) override;
    void share_link(const LinkShare& link, std::function<void(const ShareResult&)> done) override;
    void log_app_event(const std::string& name, std::vector<std::pair<std::string, std::string>> values) override;

    // The dialog's answers.
    void approve();
    void cancel();

    const std::string& player_id() const { return m_id; }
    // The links shared since the last call, oldest first.
    std::vector<LinkShare> take_shared_links() { return std::exchange(m_shared, {}); }
    const std::vector<LocalFriend>& friends() const { return m_friends; }

private:
    void save() const;
    GraphResult answer(const std::string& path) const;
    TextureInfo picture_of(const std::string& id) const;

    std::string m_id, m_name;
    std::vector<LocalFriend> m_friends;
    std::vector<LinkShare> m_shared;
    bool m_initialized = false, m_logged_in = false;
    std::function<void(const SocialLoginResult&)> m_pending;
    std::vector<std::string> m_permissions;
    mutable std::map<std::string, TextureInfo> m_pictures;
    mutable uint64_t m_pictures_generation = 0;
};

std::shared_ptr<LocalSocialNetwork> make_local_social();
// The one made by make_local_social, while it lives.
std::shared_ptr<LocalSocialNetwork> local_social();

}  // namespace gb::sandbox
