#include "scenes/game.h"

#include "placeholder/placeholder_scene.h"
#include "platform/core/scene.h"
#include "ui/forms/form_registry.h"
#include "ui/legacy_state/game_controller.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "Placeholder";
}

void install() {
    add_placeholder_scene();
}

void launch() {
    // The older global state is kept from the first scene on; its start waits for the player state.
    game_controller::Install();
    Scenes::load(kFirstScene);
}

std::vector<std::string> open_forms() {
    return open_form_classes();
}

// No scene has levels yet.
std::string level_state() {
    return {};
}

}  // namespace gb::game
