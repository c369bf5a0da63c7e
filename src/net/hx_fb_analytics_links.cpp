// The referral service and the share link: registration, the own referral id, the link and the referred players.

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "net/hx_fb_analytics.h"
#include "net/net_transport.h"
#include "net/remote_config_manager.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/services/services.h"
#include "platform/system/device.h"
#include "social/referral/dynamic_link_user.h"

namespace gb {

namespace {
using json = nlohmann::json;

// Whether the reply's "code" is 200, as a number or as numeric text.
bool succeeded(const json& reply) {
    // Text that failed to parse gives a discarded value, which is not an object, so it is turned
    // away here as well.
    if (!reply.is_object() || !reply.contains("code")) return false;
    const json& code = reply["code"];
    if (code.is_number_integer()) return code.get<int>() == 200;
    return code.is_string() && code.get<std::string>() == "200";
}

// An absolute address in its usual form: scheme and host in lower case, and "/" for an empty path.
std::string absolute_address(std::string link) {
    const size_t scheme_end = link.find("://");
    if (scheme_end == std::string::npos) return link;
    const size_t host_begin = scheme_end + 3;
    // Without a path, query or fragment the search gives npos, and min turns that into the end of
    // the link.
    const size_t host_end = std::min(link.find_first_of("/?#", host_begin), link.size());
    for (size_t i = 0; i < host_end; ++i)
        link[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(link[i])));
    if (host_end < link.size() && link[host_end] == '/') return link;
    const std::string rest = link.substr(host_end);
    link.resize(host_end);
    return link + '/' + rest;
}

// Gives a member as text whatever its kind: a missing or null one is empty, a string comes without
// quotes, and a number such as 17 becomes "17".
std::string text_of(const json& record, const char* member) {
    auto it = record.find(member);
    if (it == record.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::string HX_FB_Analytics::ShareLinkOf(const std::string& id) {
    return RemoteConfigManager::Config().DomainLink + "?" + kReferralKey + id;
}

void HX_FB_Analytics::OnLinkReceived(const std::string& link) {
    // Set before the routine starts, so that a map start during its delays does not register again
    // through CreateUserNotDynamicLink.
    isCreated = true;
    start_routine(IERegister(link));
}

void HX_FB_Analytics::CreateUserNotDynamicLink() {
    if (!isCreated) start_routine(IERegister({}));
}

// The link is taken by value because the routine goes on after its caller has returned. An empty
// link skips the sender steps and registers with the sender fields as they stand.
Routine HX_FB_Analytics::IERegister(std::string link) {
    if (!link.empty()) {
        log::info("Received dynamic link {}", link);
        // The order matters: GetSenderLink builds its link from the senderID stored here.
        GetSenderID(link);
        GetSenderLink(link);
        co_await seconds(kStepDelay);
    }
    QXNetWork::DynamicLinkUser user;
    user.playerId = playerId;
    user.senderId = senderID;
    user.senderLink = senderLink;
    user.Send(urlCreateRef, true);
    // Gives the registration a head start of 0.2 seconds before the player's own id and list are
    // asked for.
    co_await seconds(kStepDelay);
    GetReferralIDToServer();
    GetListShared();
}

void HX_FB_Analytics::GetSenderID(const std::string& link) {
    if (link.empty()) {
        log::info("Don't have any senderID");
        return;
    }
    const size_t at = link.find(kReferralKey);
    // The id is everything after the key: "?referralID=42" gives "42". A link without the key
    // clears the sender.
    senderID = at == std::string::npos ? std::string() : link.substr(at + std::string_view(kReferralKey).size());
}

void HX_FB_Analytics::GetSenderLink(const std::string& link) {
    if (link.empty()) {
        log::info("Don't have any senderLink");
        return;
    }
    // Built anew from the configured domain and the sender's id, not copied from the link that
    // arrived.
    senderLink = absolute_address(ShareLinkOf(senderID));
}

void HX_FB_Analytics::GetReferralIDToServer() {
    NetTransport::Instance().Get(
        urlGetInfor,
        [self = Ref<HX_FB_Analytics>(*this)](const HttpReply& reply) {
            // The reply can come after the component is gone, so the reference is tested first.
            if (self) self->OnReferralId(reply.text);
        },
        [](const HttpReply& reply) { log::info("referral id: {}", reply.error); });
}

void HX_FB_Analytics::OnReferralId(const std::string& reply) {
    log::info("referral id reply: {}", reply);
    if (reply.empty()) return;
    // With exceptions turned off, broken JSON gives a discarded value that succeeded() rejects. A
    // rejected reply leaves the earlier id and links in place.
    const json parsed = json::parse(reply, nullptr, false);
    if (!succeeded(parsed) || !parsed.contains("data") || !parsed["data"].is_object()) return;
    referralId = text_of(parsed["data"], "referralId");
    // Both links are built from referralId, so it must be stored first.
    CreateLongLink();
    CreateShortLink();
}

void HX_FB_Analytics::GetListShared() {
    lstSharedUser.clear();
    NetTransport::Instance().Get(
        urlGetRefChild,
        [self = Ref<HX_FB_Analytics>(*this)](const HttpReply& reply) {
            if (self) self->OnSharedUsers(reply.text);
        },
        [](const HttpReply& reply) { log::info("referred players: {}", reply.error); });
}

// The list empties when a read starts and a successful reply replaces it, so that two overlapping reads never count
// a recruit twice.
void HX_FB_Analytics::OnSharedUsers(const std::string& reply) {
    if (reply.empty()) return;
    const json parsed = json::parse(reply, nullptr, false);
    if (!succeeded(parsed) || !parsed.contains("data") || !parsed["data"].is_object()) return;
    // The const operator[] needs an existing member, hence the contains test. Without "childs"
    // this is null, and the list becomes empty.
    const json& childs = parsed["data"].contains("childs") ? parsed["data"]["childs"] : json();
    std::vector<SharedUser> users;
    if (childs.is_array())
        for (const json& c : childs)
            if (c.is_object())
                users.push_back({text_of(c, "playerId"), text_of(c, "playerName"), text_of(c, "referralId"),
                                 text_of(c, "senderId"), text_of(c, "senderLink"), text_of(c, "created")});
    lstSharedUser = std::move(users);
    log::info("referred players: {} {}", lstSharedUser.size(), reply);
}

LinkComponents HX_FB_Analytics::CreateDynamicLinkComponents() const {
    const std::string app = Device::facts().app_id;
    // The fallback settings serve as prefixes: the store id completes the iOS ones and the app id
    // the Android one.
    return {.link = ShareLinkOf(referralId),
            .domain_prefix = kDomainUriPrefix,
            .campaign_source = "Share Referal Link",
            .apple_affiliate_token = "ShareReferalLink",
            .ios_bundle_id = app,
            .ipad_bundle_id = app,
            .ios_app_store_id = appStoreID,
            .ios_fallback_url = kiOSFallbackUrl + appStoreID,
            .ipad_fallback_url = kiOSFallbackUrl + appStoreID,
            .ios_custom_scheme = "ShareReferalLink",
            .ios_minimum_version = "1.0",
            .android_package = app,
            .android_fallback_url = kAndroidFallbackUrl + app,
            .android_minimum_version = 1};
}

bool HX_FB_Analytics::CreateLongLink() {
    longLink = Services::deep_links().long_link(CreateDynamicLinkComponents());
    log::info("Long link {}", longLink);
    return !longLink.empty();
}

bool HX_FB_Analytics::CreateShortLink() {
    // Read before the request goes out, so the answer is about an earlier link even if the new one
    // came at once.
    const bool had = !shortLink.empty();
    CreateAndDisplayShortLinkAsync();
    return had;
}

void HX_FB_Analytics::CreateAndDisplayShortLinkAsync() {
    if (kDomainUriPrefix == kInvalidDomain) {
        log::info("kDomainUriPrefix is not valid, link shortening will fail.");
        return;
    }
    Services::deep_links().shorten(CreateDynamicLinkComponents(),
                                   [self = Ref<HX_FB_Analytics>(*this)](const ShortLinkResult& result) {
                                       if (!self) return;
                                       if (result.outcome == ShortLinkResult::Outcome::Cancelled) {
                                           log::info("Short link creation canceled");
                                       } else if (result.outcome == ShortLinkResult::Outcome::Failed) {
                                           log::info("Short link creation failed {}", result.error);
                                       } else {
                                           // Only a success replaces the short link; after a
                                           // cancelled or failed request the earlier one can still
                                           // be shared.
                                           self->shortLink = result.url;
                                           log::info("Generated short link {}", result.url);
                                           for (const auto& w : result.warnings) log::info("Warnings: {}", w);
                                       }
                                   });
}

void HX_FB_Analytics::DynamicLinkShare(const std::string& text) {
    // No long link means that no referral id has been turned into one yet, so this press only asks
    // for the id and shares nothing.
    if (longLink.empty()) {
        GetReferralIDToServer();
        return;
    }
    // The copy is taken before a new shortening starts, so this press shares the earlier link. If
    // there was none, it only starts the shortening, and a later press can share the result.
    const std::string link = shortLink;
    CreateShortLink();
    if (!link.empty()) start_routine(IEShare(text + " " + link));
}

// The text is owned by the routine, since it is used only after the delay.
Routine HX_FB_Analytics::IEShare(std::string text) {
    co_await seconds(kShareDelay);
    Services::share_sheet().share_text(text);
}

}  // namespace gb
