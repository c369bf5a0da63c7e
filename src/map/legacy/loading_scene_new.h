#pragma once
// A loading screen's timer: when it starts it waits `timeToLoad` seconds and loads the scene `nameSceneLoad`.

#include <string>

#include "platform/core/component.h"

namespace gb {

class LoadingSceneNew : public Component {
public:
    std::string nameSceneLoad;
    float timeToLoad = 0;

    void LoadScene();

protected:
    void start() override;
};

}  // namespace gb
