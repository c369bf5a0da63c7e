#include "net/hx_fb_analytics.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/system/device.h"

namespace gb {

void HX_FB_Analytics::awake() {
    Instance = this;
    playerId = Device::facts().unique_id;
    if (!object().parent()) object().keep();
}

void HX_FB_Analytics::start() {
    Services::analytics().check_dependencies([self = Ref<HX_FB_Analytics>(this)](DependencyStatus status) {
        if (self) self->OnDependencies(status);
    });
}

void HX_FB_Analytics::on_destroy() {
    if (Instance.get() == this) Instance.reset();
}

void HX_FB_Analytics::OnDependencies(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        log::error("Could not resolve all analytics dependencies: {}", name(status));
        return;
    }
    Services::analytics().set_collection_enabled(true);
    isActive = true;
}

}  // namespace gb
