#include "scenes/game.h"

#include "data/download/game_managers.h"
#include "level/game_play.h"
#include "placeholder/placeholder_scene.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "scenes/level_scene.h"
#include "ui/audio/views/sound_base_view.h"
#include "ui/forms/form_registry.h"
#include "ui/localization/localization_manager.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "Placeholder";
}

void install() {
    add_placeholder_scene();
    add_level_scene();
}

void launch() {
    LocalizationManager::Install();
    // The audio hub is kept from the first scene on; the menu starts its music once the switches are loaded.
    add_sound_base();
    // The content manager lives for the whole run: its first frame asks for the downloadable content.
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    Scenes::load(kFirstScene);
}

std::vector<std::string> open_forms() {
    return open_form_classes();
}

std::string level_state() {
    return GamePlay::Instance ? std::string(GameStateName(GamePlay::Instance->GameStatus())) : std::string();
}

}  // namespace gb::game
