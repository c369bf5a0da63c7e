#include "sandbox/hosts.h"

#include <map>
#include <memory>

#include "data/download/connectivity_probe.h"
#include "net/torvo.h"
#include "platform/content/settings.h"
#include "platform/system/save_folder.h"
#include "sandbox/adverts_standin.h"
#include "sandbox/collector_host.h"
#include "sandbox/consent_standin.h"
#include "sandbox/game_server_host.h"
#include "sandbox/link_standins.h"
#include "sandbox/logged_services.h"
#include "sandbox/promotion_host.h"
#include "sandbox/referral_host.h"
#include "sandbox/remote_host.h"
#include "sandbox/request_parts.h"
#include "sandbox/social_standin.h"
#include "sandbox/store_host.h"

namespace gb::sandbox {

namespace {
// The handlers are kept unwrapped, so that changing the mode does not stack one wrapper on
// another. The counter is shared by all hosts, so the broken replies take turns across them, and
// by pointer, so that handlers still registered after reset() keep a valid one.
struct Served {
    std::map<std::string, HttpHandler> hosts;
    NetworkMode mode = NetworkMode::Up;
    std::shared_ptr<size_t> garbage_count = std::make_shared<size_t>(0);
};

Served& served() {
    static Served s;
    return s;
}

// Kept apart from Served because reset() replaces that as a whole.
ReplyFilter& reply_filter() {
    static ReplyFilter filter;
    return filter;
}

// Replies a broken host gives, in turn: not JSON, cut short, members of the wrong kind, and an empty object.
HttpReply garbage(size_t n) {
    static const char* const kReplies[] = {
        "<html><body>502 Bad Gateway</body></html>",
        R"({"records":[{"FbId":"1000000000000001","UserName":"Mi)",
        R"({"code":"two hundred","records":{"FbId":7},"data":[1,2,3],"Level":null})",
        "{}",
    };
    // The status is 200, so only the body is broken. The turn wraps around: n = 5 gives the second
    // reply, the one cut short.
    return text_reply(200, kReplies[n % std::size(kReplies)]);
}

void register_host(const std::string& host, const HttpHandler& handler) {
    // The mode is read at registration, not at each request, which is why set_network_mode() has
    // to register the hosts again.
    const NetworkMode mode = served().mode;
    HttpHandler wrapped = handler;
    if (mode == NetworkMode::Down) {
        wrapped = [](const HttpRequest&) {
            return HttpReply{.error = "Could not connect: the network is down", .network_error = true};
        };
    } else if (mode == NetworkMode::Garbage) {
        wrapped = [count = served().garbage_count](const HttpRequest&) { return garbage((*count)++); };
    } else {
        wrapped = [handler](const HttpRequest& request) {
            // The filter is looked up at each request, so setting or clearing it works at once for
            // hosts already served.
            const ReplyFilter& filter = reply_filter();
            return filter ? filter(request, handler(request)) : handler(request);
        };
    }
    Http::serve_locally(host, wrapped, {.delay = mode == NetworkMode::Slow ? kSlowSeconds : 0});
}
}  // namespace

void serve(const std::string& host, const HttpHandler& handler) {
    served().hosts[host] = handler;
    register_host(host, handler);
}

void set_reply_filter(ReplyFilter filter) {
    reply_filter() = std::move(filter);
}

void set_network_mode(NetworkMode mode) {
    served().mode = mode;
    for (const auto& [host, handler] : served().hosts) register_host(host, handler);
}

NetworkMode network_mode() {
    return served().mode;
}

void install() {
    ServiceSet set = logged_services();
    set.store = make_test_store();
    // Both advert networks, consent and the in-app review.
    make_test_adverts();
    set.adverts = test_adverts();
    set.fallback_adverts = test_fallback_adverts();
    set.consent = std::make_shared<TestConsent>();
    set.in_app_review = std::make_shared<TestReview>();
    // The social network, deep links, the share sheet and Sign in with Apple, all local.
    set.social_network = make_local_social();
    set.deep_links = make_local_links();
    set.share_sheet = make_local_share_sheet();
    set.apple_sign_in = make_local_apple_sign_in();
    // The set is moved away here, so every service must be filled in before this line.
    Services::install(std::move(set));
    ServeCollectorHost();
    ServeRemoteHost();
    // The maker's web host with the cross-promotion list.
    ServePromotionHost();
    if (Settings::text("probe.url").empty())
        serve(kProbeLocalHost, [](const HttpRequest&) { return HttpReply{.status = kProbeAnswer}; });
    if (Settings::text("game_server.host").empty()) {
        // The host is shared by the copies of its handler, the remembered one and the wrapped one,
        // and lives as long as either.
        auto host = std::make_shared<GameServerHost>(SaveFolder::file(GameServerHost::kFileName));
        serve(std::string(Torvo::kLocalHost), [host](const HttpRequest& request) { return host->answer(request); });
    }
    if (Settings::text("referral.host").empty()) {
        auto host = std::make_shared<ReferralHost>(SaveFolder::file(ReferralHost::kFileName),
                                                   Settings::text("remote_service.access_key"));
        serve(ReferralHost::kLocalHost, [host](const HttpRequest& request) { return host->answer(request); });
    }
}

void reset() {
    // A fresh Served also brings the mode back to Up and starts a new garbage counter.
    served() = {};
    take_outbox();
}

}  // namespace gb::sandbox
