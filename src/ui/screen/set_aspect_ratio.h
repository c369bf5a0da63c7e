#pragma once
// The second screen classifier, which the first menu's layout reads, and the device-type text that analytics
// report. It classifies once, when created.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Camera;

class SetAspectRatio : public Component {
public:
    static inline Ref<SetAspectRatio> current;

    Ref<Camera> cam;
    int indexScreen = 0;
    std::string screenRatio;
    std::string screenRat;  // the device type, set by the scene

    int setWindowAspectRatio();

protected:
    void awake() override;
};

}  // namespace gb
