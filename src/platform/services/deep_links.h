#pragma once
// Deep links: the link that opened the app, and links that lead to the game or, without it, to its store page.
// Answers come on the main thread.

#include <functional>
#include <string>
#include <vector>

namespace gb {

struct LinkComponents {
    std::string link;           // where the link leads inside the game
    std::string domain_prefix;  // of the shortened links
    std::string campaign_source;
    std::string apple_affiliate_token;
    std::string ios_bundle_id;
    std::string ipad_bundle_id;
    std::string ios_app_store_id;
    std::string ios_fallback_url;
    std::string ipad_fallback_url;
    std::string ios_custom_scheme;
    std::string ios_minimum_version;
    std::string android_package;
    std::string android_fallback_url;
    int android_minimum_version = 0;
};

struct ShortLinkResult {
    enum class Outcome { Made, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    std::string url;
    std::vector<std::string> warnings;
    std::string error;
};

class DeepLinks {
public:
    virtual ~DeepLinks() = default;

    // Called with the link that opened the app, and with each later one.
    virtual void on_link_received(std::function<void(const std::string& url)> listener) = 0;
    virtual std::string long_link(const LinkComponents& components) const = 0;
    virtual void shorten(const LinkComponents& components, std::function<void(const ShortLinkResult&)> done) = 0;
};

}  // namespace gb
