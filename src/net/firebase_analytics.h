#pragma once
// Starts the analytics service once a run: asks it to check what it depends on and, when all is there, switches
// collection on. The first object is current; a later copy removes itself.

#include "platform/core/component.h"
#include "platform/services/analytics.h"

namespace gb {

class Firebase_Analytics : public Component {
public:
    static inline Ref<Firebase_Analytics> current;
    bool isInit_firebase = false;

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void OnDependencies(DependencyStatus status);
};

}  // namespace gb
