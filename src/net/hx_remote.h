#pragma once
// The older remote-settings object of the first scene: the newest app version and its update popup, and the range
// from which the older global state draws its rate-prompt level. One lives at a time; a later copy removes itself.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Object;

class HX_Remote : public Component {
public:
    static constexpr float kCheckDelay = 0.4f;  // seconds after start

    static inline Ref<HX_Remote> current;

    std::string version;       // the newest app version
    Ref<Object> PopUpdate;     // shown when the app's version sorts before version
    int minLevelToRate = 100;  // included
    int maxLevelToRate = 200;  // excluded

    // Text order without regard to case: "1.3" before "1.4", and also "1.10" before "1.9".
    static bool SortsBefore(std::string_view appVersion, std::string_view newest);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void CheckVersion();
};

}  // namespace gb
