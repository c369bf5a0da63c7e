#include "scenes/map_scene.h"

#include "data/display_variables.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/map_controller.h"
#include "map/map_level_data.h"
#include "map/views/level_map_view.h"
#include "net/views/service_objects.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/settings/form_setting.h"
#include "ui/settings/views/setting_view.h"

namespace gb {

namespace {
RectSpec top(float x_anchor, float x, glm::vec2 size) {
    return {.anchor_min = {x_anchor, 1}, .anchor_max = {x_anchor, 1}, .position = {x, -60}, .size = size};
}

void add_top_bar(Object& canvas, MapController& map) {
    Object& bar =
        kit::element(canvas, "Top", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 130}});
    map.UITop = Ref<Object>(bar);
    auto& lives = bar.add<DisplayVariables>();
    auto hearts =
        kit::counter(bar, {.name = "Lives", .icon = kit::style::kHeart, .text = "5", .rect = top(0, 150, {250, 64})});
    map.lifeNormal = Ref<Object>(hearts.root);
    lives.txtCountHeart = Ref<Text>(hearts.value);
    lives.txtTimerHeart = Ref<Text>(kit::label(hearts.root, "Timer",
                                               {.text = "",
                                                .rect = {.position = {20, -48}, .size = {200, 34}},
                                                .size = kit::style::kSmallSize,
                                                .color = kit::style::kWhite,
                                                .outline = kit::style::kBlueOutline}));
    auto unlimited = kit::counter(
        bar, {.name = "Unlimited", .icon = "icons/unlimited_lives", .text = "", .rect = top(0, 150, {250, 64})});
    unlimited.root.set_active(false);
    map.lifeUnlimitTime = Ref<Object>(unlimited.root);
    map.txtUnlimitTime = Ref<Text>(unlimited.value);
    auto coins = kit::counter(bar, {.name = "Coins",
                                    .icon = kit::style::kCoin,
                                    .text = std::to_string(VariableSystem::Coins()),
                                    .rect = top(1, -236, {240, 64})});
    (void)coins;
    kit::icon_button(
        bar, {.role = "Map/settings", .picture = "levelmap/settings", .rect = top(1, -52, {88, 88}), .on_click = [] {
                  if (MapController::instance) MapController::instance->OpenSetting();
              }});
}
}  // namespace

void add_map_scene() {
    Scenes::add("MapNew",
                [](Scene&) {
                    Object& eye = Object::create("Main Camera");
                    eye.set_tag("MainCamera");
                    eye.add<Camera>();
                    Object& canvas = Object::create("Canvas");
                    canvas.add<Canvas>();
                    canvas.add<Raycaster>();
                    Object& levels = kit::element(canvas, "Levels");
                    Object& hub = Object::create("MapController", &canvas);
                    hub.add<MapLevelData>();
                    auto& map = hub.add<MapController>();
                    map.canvasLv = Ref<CanvasGroup>(levels.add<CanvasGroup>());
                    map.levelManager = Ref<LevelManager>(level_map_view(levels, hub));
                    Object& ui = kit::element(canvas, "Interface");
                    map.canvasUI = Ref<CanvasGroup>(ui.add<CanvasGroup>());
                    add_top_bar(ui, map);
                    map.formPopupPlay = Ref<FormPopupPlay>(add_popup_play(ui));
                    map.formSetting = Ref<FormSetting>(add_setting_form(ui));
                    add_analytics_profile();
                },
                {"mapNew"});
}

}  // namespace gb
