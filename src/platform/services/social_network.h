#pragma once
// The social network: login with read permissions, graph queries (profile, friends, pictures), link sharing and app
// events. Answers come on the main thread. What the graph answers is the network's raw JSON text; a picture query
// answers with a texture.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/texture.h"

namespace gb {

struct SocialLoginResult {
    std::string error;  // empty unless the login failed
    bool cancelled = false;
    std::vector<std::string> granted_permissions;
};

struct GraphResult {
    std::string error;  // empty on success
    std::string text;
    std::optional<TextureInfo> texture;  // for picture queries
};

// A link post: the address, and the title and text shown with it.
struct LinkShare {
    std::string url, title, description;
};

struct ShareResult {
    std::string error;
    bool cancelled = false;
    std::string post_id;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    // visibility_changed tells when the network's own screens cover the game (true) and leave it.
    virtual void initialize(std::function<void()> done, std::function<void(bool shown)> visibility_changed) = 0;
    virtual bool initialized() const = 0;
    virtual void activate_app() = 0;
    virtual void set_auto_log_app_events(bool enabled) = 0;

    virtual bool logged_in() const = 0;
    virtual void login(std::vector<std::string> read_permissions,
                       std::function<void(const SocialLoginResult&)> done) = 0;
    // The identity the game saved stays; only the network forgets the login.
    virtual void logout() = 0;

    // A GET of a graph path: "me?fields=id,name", "me/friends?fields=id,name,first_name", "/<id>/picture?...".
    virtual void query(const std::string& path, std::function<void(const GraphResult&)> done) = 0;
    virtual void share_link(const LinkShare& link, std::function<void(const ShareResult&)> done) = 0;
    virtual void log_app_event(const std::string& name,
                               std::vector<std::pair<std::string, std::string>> values = {}) = 0;
};

}  // namespace gb
