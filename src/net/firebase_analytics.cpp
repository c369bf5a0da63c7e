/*
 * Keeps one live component and switches analytics collection on once the check requested in start
 * reports Available.
 */
#include "net/firebase_analytics.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/services/services.h"

namespace gb {

void Firebase_Analytics::awake() {
    if (current && current.get() != this) {
        object().set_active(false);
        Object::destroy(object());
        return;
    }
    current = this;
}

void Firebase_Analytics::start() {
    Services::analytics().check_dependencies([self = Ref<Firebase_Analytics>(this)](DependencyStatus status) {
        if (self) self->OnDependencies(status);
    });
}

void Firebase_Analytics::on_destroy() {
    // A copy turned away in awake is destroyed too, and must not clear the reference to the first
    // one.
    if (current.get() == this) current.reset();
}

void Firebase_Analytics::OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        log::error("Could not resolve all analytics dependencies: {}", name(status));
        return;
    }
    Services::analytics().set_collection_enabled(true);
    log::info("Analytics is ready");
    // Stays false after a failed check, as nothing here asks again.
    isInit_firebase = true;
}

}  // namespace gb
