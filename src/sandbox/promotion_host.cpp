/*
 * Registers an in-process handler for the local web host; the list is read from the resources at
 * each request, and a list that cannot be had gives the same 404 as an unknown path.
 */
#include "sandbox/promotion_host.h"

#include "platform/content/resources.h"
#include "platform/content/settings.h"
#include "sandbox/hosts.h"
#include "sandbox/request_parts.h"
#include "shop/cross_promotion.h"

namespace gb::sandbox {

void ServePromotionHost() {
    if (!Settings::text("web.host").empty()) return;
    serve(std::string(kWebLocalHost), [](const HttpRequest& request) {
        if (request.url.find(PromotionList::kPath) == std::string::npos) return text_reply(404, "Page not found");
        const auto list = Resources::text("CrossPromotion/android.xml");
        return list ? text_reply(200, *list) : text_reply(404, "Page not found");
    });
}

}  // namespace gb::sandbox
