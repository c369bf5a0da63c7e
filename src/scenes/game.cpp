#include "scenes/game.h"

#include "data/download/game_managers.h"
#include "placeholder/placeholder_scene.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "Placeholder";
}

void install() {
    add_placeholder_scene();
}

void launch() {
    // The content manager lives for the whole run: its first frame asks for the downloadable content.
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    Scenes::load(kFirstScene);
}

// No scene has forms or levels yet.
std::vector<std::string> open_forms() {
    return {};
}
std::string level_state() {
    return {};
}

}  // namespace gb::game
