#include "data/download/connectivity_probe.h"

#include "platform/content/settings.h"
#include "platform/net/http.h"

namespace gb {

namespace {
constexpr const char* kLocalHost = "probe.local";
constexpr int kNoContent = 204;
}  // namespace

std::string ProbeAddress() {
    std::string address = Settings::text("probe.url");
    if (!address.empty()) return address;
    Http::serve_locally(kLocalHost, [](const HttpRequest&) { return HttpReply{.status = kNoContent}; });
    return std::string("https://") + kLocalHost + "/";
}

}  // namespace gb
