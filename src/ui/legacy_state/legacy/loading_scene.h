#pragma once
// The older loading scene's one component: a second after it starts it loads the scene "menu" in the background
// and lets it in once the engine has it ready.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

struct SceneLoad;

class LoadingScene : public Component {
protected:
    void start() override;

private:
    Routine IELoad();
    std::shared_ptr<SceneLoad> m_load;
};

}  // namespace gb
