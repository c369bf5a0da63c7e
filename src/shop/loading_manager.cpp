/*
 * Runs the cover as one routine started by start(): wait, look the hub up again, then either hide
 * or ask for the advert.
 */
#include "shop/loading_manager.h"

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "shop/hx_interface.h"

namespace gb {

void LoadingManager::start() {
    start_routine(IELoad());
}

Routine LoadingManager::IELoad() {
    HX_Interface* hub = HX_Interface::Current.get();
    const bool launch = hub && hub->isJustLaunch;
    const bool adFree = VariableSystem::isRemoveAd() || VariableSystem::IsSubcriptionRemoveAds();
    co_await seconds(launch && !adFree ? kLaunchSeconds : kShortSeconds);
    // The hub may go away during the wait, so the pointer taken before it must not be reused.
    hub = HX_Interface::Current.get();
    if (!hub || !hub->isJustLaunch) {
        object().set_active(false);
        co_return;
    }
    hub->ShowAppOpenAd();
    // Clearing the flag sends any later cover down the short path.
    hub->isJustLaunch = false;
    co_await seconds(kAfterAdvertSeconds);
    object().set_active(false);
}

}  // namespace gb
