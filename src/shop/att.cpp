/*
 * Activates AFobj at start; IECheckShowCMP looks up AppOpenAdManager::Instance only after its
 * wait, so what counts is whether the manager exists then.
 */
#include "shop/att.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "shop/app_open_ad_manager.h"

namespace gb {

void ATT::start() {
    if (AFobj) AFobj->set_active(true);
}

Routine ATT::IECheckShowCMP() {
    co_await seconds(kConsentCheckDelay);
    if (!AppOpenAdManager::Instance) {
        log::info("AppOpenAdManager null");
        co_return;
    }
    log::info("Check Show CMP after delay 1s");
    AppOpenAdManager::Instance->CheckShowCMP();
}

}  // namespace gb
