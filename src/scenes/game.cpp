#include "scenes/game.h"

#include "placeholder/placeholder_scene.h"
#include "platform/core/scene.h"
#include "ui/localization/localization_manager.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "Placeholder";
}

void install() {
    add_placeholder_scene();
}

void launch() {
    LocalizationManager::Install();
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
