#include "map/legacy/loading_scene_new.h"

#include "platform/core/scene.h"

namespace gb {

// The delay counts from this component's start, not from the scene's loading.
void LoadingSceneNew::start() {
    after(timeToLoad, &LoadingSceneNew::LoadScene);
}

void LoadingSceneNew::LoadScene() {
    Scenes::load(nameSceneLoad);
}

}  // namespace gb
