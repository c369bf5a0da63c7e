#pragma once
// The maker's hosts on this machine. With a host's setting blank, its stand-in answers in-process through the Http
// layer's local handlers and no port is opened; with it set, the game's requests go out to that address.
//
// The network mode plays the hosts' failures: down refuses every request, slow answers after kSlowSeconds, garbage
// answers with broken or wrongly typed replies in turn.

#include <functional>
#include <string>

#include "platform/net/http.h"

namespace gb::sandbox {

enum class NetworkMode { Up, Down, Slow, Garbage };
inline constexpr float kSlowSeconds = 3;

// Rewrites every reply of a served host that answers (up or slow), for the fuzz tests; an empty filter stops that. Kept
// until cleared, across reset().
using ReplyFilter = std::function<HttpReply(const HttpRequest&, HttpReply)>;
void set_reply_filter(ReplyFilter filter);

// Serves host in-process under the current network mode.
void serve(const std::string& host, const HttpHandler& handler);
// Applies to every host served through serve().
void set_network_mode(NetworkMode mode);
NetworkMode network_mode();

// Serves the game server and the referral service, each unless its setting names a host, and installs the logged
// stand-ins of analytics, attribution and notifications (logged_services.h), of the store (store_host.h), of both
// advert networks, consent and the in-app review (adverts_standin.h, consent_standin.h), of the social network
// (social_standin.h), deep links, the share sheet and Sign in with Apple (link_standins.h) in place of the whole
// service set.
// Once the engine has started, so that the records go to the save folder.
void install();
// Forgets the served hosts, the mode and what the logged stand-ins kept untaken; Http::reset() drops the handlers
// themselves.
void reset();

}  // namespace gb::sandbox
