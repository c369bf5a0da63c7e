#include "scenes/game.h"

#include "placeholder/placeholder_scene.h"
#include "platform/core/scene.h"
#include "ui/audio/views/sound_base_view.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "Placeholder";
}

void install() {
    add_placeholder_scene();
}

void launch() {
    // The audio hub is kept from the first scene on; the menu starts its music once the switches are loaded.
    add_sound_base();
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
