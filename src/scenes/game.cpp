#include "scenes/game.h"

#include "placeholder/placeholder_scene.h"
#include "platform/core/scene.h"
#include "ui/audio/views/sound_base_view.h"
#include "ui/forms/form_registry.h"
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
    // The audio hub is kept from the first scene on; the menu starts its music once the switches are loaded.
    add_sound_base();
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
