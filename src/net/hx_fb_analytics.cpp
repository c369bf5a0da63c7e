/*
 * Prepares the component in awake (player id, request addresses, link settings), then has start
 * ask for the dependency check, whose reply decides whether collection, incoming links and
 * isActive are switched on.
 */
#include "net/hx_fb_analytics.h"

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/system/device.h"

namespace gb {

namespace {
std::string referral_base() {
    std::string host = Settings::text("referral.host");
    if (host.empty()) host = "referral.localhost";
    if (host.find("://") == std::string::npos) return "https://" + host;
    while (host.ends_with('/')) host.pop_back();
    return host;
}
}  // namespace

void HX_FB_Analytics::awake() {
    Instance = this;
    playerId = Device::facts().unique_id;
    const std::string base = referral_base() + "/api/referral/";
    urlCreateRef = base + "create_ref.jsp";
    urlGetInfor = base + "get_ref_info.jsp?playerId=" + playerId;
    urlGetRefChild = base + "get_ref_childs.jsp?playerId=" + playerId;
    kDomainUriPrefix = Settings::text("deep_links.domain_uri_prefix", kInvalidDomain);
    kAndroidFallbackUrl = Settings::text("deep_links.android_fallback_url");
    kiOSFallbackUrl = Settings::text("deep_links.ios_fallback_url");
    appStoreID = Settings::text("deep_links.app_store_id");
    if (!object().parent()) object().keep();
}

void HX_FB_Analytics::start() {
    Services::analytics().check_dependencies([self = Ref<HX_FB_Analytics>(this)](DependencyStatus status) {
        if (self) self->OnDependencies(status);
    });
}

void HX_FB_Analytics::on_destroy() {
    // Instance is the object that woke last, so an older one must leave a newer reference alone.
    if (Instance.get() == this) Instance.reset();
}

void HX_FB_Analytics::OnDependencies(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        log::error("Could not resolve all analytics dependencies: {}", name(status));
        return;
    }
    Services::analytics().set_collection_enabled(true);
    // Subscribed only after a passed check; after a failed one no link reaches OnLinkReceived from
    // here.
    Services::deep_links().on_link_received([self = Ref<HX_FB_Analytics>(this)](const std::string& link) {
        if (self) self->OnLinkReceived(link);
    });
    isActive = true;
}

}  // namespace gb
