#include "net/torvo.h"
#include "platform/content/settings.h"

namespace gb {

namespace {
constexpr std::string_view kHostSetting = "game_server.host";
constexpr std::string_view kLoadTestSetting = "load_test.urlTest";
}  // namespace

std::string Torvo::Address(std::string_view script) {
    std::string host = Settings::text(kHostSetting);
    if (host.empty()) host = kLocalHost;
    return "https://" + host + std::string(kBasePath) + std::string(script);
}

std::string Torvo::urlTest() {
    return Settings::text(kLoadTestSetting);
}

}  // namespace gb
