#include "scenes/game.h"

#include "bubble/views/ball_templates.h"
#include "placeholder/placeholder_scene.h"
#include "platform/core/scene.h"
#include "ui/forms/form_registry.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "Placeholder";
}

void install() {
    add_placeholder_scene();
    add_ball_templates();
}

void launch() {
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
