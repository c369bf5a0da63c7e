#pragma once
// The first scene's client of the referral and deep-link services, kept for the whole run. Here: whether the
// analytics service has passed its start-up check; events are sent only while isActive holds. The referral
// operations come with the social subsystem.

#include <string>

#include "platform/core/component.h"
#include "platform/services/analytics.h"

namespace gb {

class HX_FB_Analytics : public Component {
public:
    static inline Ref<HX_FB_Analytics> Instance;

    bool isActive = false;  // goes true once, when the check reports the dependencies available
    DependencyStatus dependencyStatus = DependencyStatus::Other;
    std::string playerId;  // the device's unique identifier

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void OnDependencies(DependencyStatus status);
};

}  // namespace gb
