/*
 * Keeps one instance alive and applies its tap count to the developer tools on request.
 */
#include "ui/developer/partner_control.h"

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "ui/developer/fps_display.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

void PartnerControl::awake() {
    devCount = 0;
    // A second copy destroys its own object and leaves before it is kept or registered; on_destroy
    // then compares instances, so the copy's end does not clear the first one's entry.
    if (instance && instance.get() != this) {
        Object::destroy(object());
        return;
    }
    instance = this;
    object().keep();
    remove_ad = VariableSystem::isRemoveAd() || VariableSystem::IsSubcriptionRemoveAds();
    bestcombo = Prefs::get_int("best_combo") == 1;
}

void PartnerControl::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void PartnerControl::GotoDevMode() {
    ++devCount;
}

// Counting and applying are separate calls: taps alone change nothing visible until this compares
// the total.
void PartnerControl::changFlag() {
    devMode = devCount == kTaps;
    if (fps) fps->set_enabled(devMode);
    if (reporter) reporter->set_active(devMode);
    if (!devMode) return;
    if (Ref<game_controller> legacy = game_controller::current) legacy->AddGems(kGems);
}

}  // namespace gb
