#include "net/torvo.h"
#include "platform/content/settings.h"

namespace gb {

namespace {
constexpr std::string_view kHostSetting = "game_server.host";
constexpr std::string_view kLoadTestSetting = "load_test.urlTest";
}  // namespace

// The setting is a host, with a port when needed, reached over https; a whole address with its scheme (a local
// test server) is taken as it stands.
std::string Torvo::Address(std::string_view script) {
    std::string base = Settings::text(kHostSetting);
    if (base.empty()) base = kLocalHost;
    if (base.find("://") == std::string::npos) base = "https://" + base;
    while (base.ends_with('/')) base.pop_back();
    return base + std::string(kBasePath) + std::string(script);
}

std::string Torvo::urlTest() {
    return Settings::text(kLoadTestSetting);
}

}  // namespace gb
