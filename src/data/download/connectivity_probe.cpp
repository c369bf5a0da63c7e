/*
 * Picks the probe's address from the setting, or else makes sure that an in-process host answers
 * kProbeAnswer before it returns that host's address.
 */
#include "data/download/connectivity_probe.h"

#include "platform/content/settings.h"
#include "platform/net/http.h"

namespace gb {

std::string ProbeAddress() {
    std::string address = Settings::text("probe.url");
    if (!address.empty()) return address;
    if (!Http::serves_locally(kProbeLocalHost))
        Http::serve_locally(kProbeLocalHost, [](const HttpRequest&) { return HttpReply{.status = kProbeAnswer}; });
    return std::string("https://") + kProbeLocalHost + "/";
}

}  // namespace gb
