#include "scenes/game.h"

#include <array>

#include "bubble/views/ball_templates.h"
#include "daily/timer_manager.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "net/views/service_objects.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/sprites.h"
#include "scenes/daily_challenge_scene.h"
#include "scenes/island_scene.h"
#include "scenes/level_scene.h"
#include "scenes/map_scene.h"
#include "scenes/menu_scene.h"
#include "shop/views/advert_objects_view.h"
#include "shop/views/kept_objects_view.h"
#include "ui/audio/views/sound_base_view.h"
#include "ui/developer/views/developer_panel_view.h"
#include "ui/forms/form_registry.h"
#include "ui/legacy_state/game_controller.h"
#include "ui/localization/localization_manager.h"
#include "ui/screen/views/popup_motion_sets_view.h"

namespace gb::game {

namespace {
constexpr const char* kFirstScene = "menuNew";
// A picture of each atlas that the start reads before its first frame (the developer panel's, then the menu's), in
// the order it asks for them.
constexpr std::array kFirstScenePictures{"settings/board",
                                         "kit/badge",
                                         "levelmap/avatar",
                                         "bubbles/alfred_target",
                                         "map/boat",
                                         "effects/beam",
                                         "daily/box_closed",
                                         "level_screens/avatar",
                                         "icons/blue_ball",
                                         "rewards/backdrop",
                                         "shop/coins_1",
                                         "logo/logo",
                                         "characters/whale/whale/body",
                                         "characters/jack/jack/arm_l"};
}  // namespace

void read_first_pictures_ahead() {
    for (const char* picture : kFirstScenePictures) Sprites::read_ahead(picture);
}

void install() {
    add_ball_templates();
    add_menu_scene();
    add_map_scene();
    add_level_scene();
    // The daily challenge: the level scene around the challenge's own controller and offers.
    add_daily_challenge_scene();
    // The island and its buildings, reached from the map's island button.
    add_island_scene();
}

void launch() {
    // A second launch in one process (the driver, a test) is a true new run; Start loads the saved values again.
    VariableSystem::ClearRunState();
    LocalizationManager::GetOrCreate();
    // The transport, the analytics start, the remote settings and the reminder, kept for the whole run.
    add_service_objects();
    // The audio hub is kept from the first scene on; the menu starts its music once the switches are loaded.
    add_sound_base();
    // The content manager lives for the whole run: its first frame asks for the downloadable content.
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    // The older global state is kept from the first scene on; its start waits for the player state.
    game_controller::GetOrCreate();
    // The third developer switch and its frame-rate counter, kept for the whole run.
    add_partner_control();
    // The play-time counter of the daily missions, kept for the whole run.
    add_timer_manager();
    // The monetization hub and the store adapter, kept for the whole run.
    add_kept_objects();
    // The advertising adapter and the second advert network, kept for the whole run.
    add_advert_objects();
    // The popups' three motion sets, kept for the whole run; forms take theirs by the screen's class.
    add_popup_motion_sets();
    Scenes::load(kFirstScene);
}

std::vector<std::string> open_forms() {
    return open_form_classes();
}

std::string level_state() {
    return GamePlay::Instance ? std::string(GameStateName(GamePlay::Instance->GameStatus())) : std::string();
}

}  // namespace gb::game
