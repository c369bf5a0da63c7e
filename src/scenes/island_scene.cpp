/*
 * Registers the island scene and builds it in code. The manager is created first, and the steps
 * after it store references to their parts in its fields, which is how it reaches its views. Their
 * order matters where one step takes another's result: the tutorial needs the world's parts and
 * the back button. The button clicks and the daily reset look the manager up when they fire
 * instead of holding on to it.
 */
#include "scenes/island_scene.h"

#include <algorithm>
#include <array>

#include "island/buildings/play_ground_island.h"
#include "island/camera/your_island_camera.h"
#include "island/island_back_key.h"
#include "island/minigame/ui_play_ground.h"
#include "island/tutorial/ui_tut_your_insland_talk.h"
#include "island/ui_top_your_island.h"
#include "island/views/information_view.h"
#include "island/views/island_world_view.h"
#include "island/views/play_ground_view.h"
#include "island/views/tutorial_view.h"
#include "island/your_island_manager.h"
#include "net/views/service_objects.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "shop/ui_subcription.h"
#include "shop/views/shop_popups_views.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/forms/views/internet_disconnect_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"
#include "ui/screen/camera_bounds_2d.h"
#include "ui/screen/views/screen_canvas_view.h"
#include "ui/timers/new_day_count_down_time.h"

namespace gb {

namespace {
// The atlases that the island's first frame reads, decoded ahead of its build.
constexpr std::array kIslandAtlases{"island/sea", "island/buildings", "island/ui"};
// The view opens as wide as the island was laid out for at 9:16; taller screens see more of it from top to bottom.
constexpr float kStartSize = 8.5f, kLaidOutAspect = 9.0f / 16;
// Higher orders lie on top, so the loading covers also go over the offline notice.
constexpr int kOfflineOrder = 20, kCoverOrder = 30;
constexpr const char* kNewDayKey = "YourIslandPlayGroundNewDay";
constexpr const char* kRole = "YourIsland";

// x_anchor picks the place along the top edge: 0 left, 0.5 middle, 1 right. Offsets run from
// there, with negative y going down, so top(1, {-140, -60}, ...) sits 140 left of the right edge
// and 60 below the top.
RectSpec top(float x_anchor, glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {x_anchor, 1}, .anchor_max = {x_anchor, 1}, .position = at, .size = size};
}

// Makes a canvas nested in the screen's canvas. override_sorting is set so that the layer sorts by
// its own order and not by its parent's.
Object& layer(Object& canvas, const char* name, int order) {
    Object& o = kit::element(canvas, name);
    auto& own = o.add<Canvas>();
    own.override_sorting = true;
    own.order = order;
    o.add<Raycaster>();
    return o;
}

// The stars and coins, the way back to the map and, for players without it, the VIP offer.
Object& top_bar(Object& canvas, YourIslandManager& manager) {
    // The anchors span the parent's width, so the 0 in size adds nothing to it, and 130 is the
    // height.
    Object& bar =
        kit::element(canvas, "Top", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 130}});
    auto& shown = bar.add<UITopYourIsland>();
    auto stars = kit::counter(
        bar, {.name = "Stars", .icon = kit::style::kStar, .text = "0", .rect = top(0.5f, {-10, -60}, {220, 64})});
    shown.txtStar = Ref<Text>(stars.value);
    auto coins = kit::counter(
        bar, {.name = "Coins", .icon = kit::style::kCoin, .text = "0", .rect = top(1, {-140, -60}, {230, 64})});
    shown.txtGold = Ref<Text>(coins.value);
    // The click asks for Instance at that moment and does nothing without a manager, so the button
    // holds no reference that could outlive it.
    Button& back = kit::icon_button(bar, {.role = std::string(kRole) + "/back",
                                          .picture = "island/ui/back",
                                          .rect = top(0, {70, -64}, {100, 100}),
                                          .on_click = [] {
                                              if (YourIslandManager::Instance())
                                                  YourIslandManager::Instance()->_GoMapClick();
                                          }});
    Button& vip = kit::icon_button(bar, {.role = std::string(kRole) + "/vip",
                                         .picture = "island/ui/vip",
                                         .rect = top(1, {-62, -168}, {100, 100}),
                                         .on_click = [] {
                                             if (YourIslandManager::Instance())
                                                 YourIslandManager::Instance()->_SubcriptionClick();
                                         }});
    tween::scale(vip.object(), 1.08f, 0.7f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    // Starts hidden; the manager is given the reference below and with it the means to show the
    // button.
    vip.object().set_active(false);
    bar.add<IslandBackKey>().back = Ref<Button>(back);
    manager.objButtonSubcription = Ref<Object>(vip.object());
    return back.object();
}

Object& covers(Object& canvas, YourIslandManager& manager) {
    Object& top = layer(canvas, "Covers", kCoverOrder);
    // Loading is left active, so the scene opens under it, while LoadingIAP starts hidden.
    Object& loading = kit::cover(top, {.name = "Loading", .dim = 0.8f, .waiting = true});
    manager.objLoading = Ref<Object>(loading);
    Object& iap = kit::cover(top, {.name = "LoadingIAP", .waiting = true});
    iap.set_active(false);
    manager.objIAPLoading = Ref<Object>(iap);
    return top;
}

void camera(YourIslandManager& manager) {
    Object& bounds = Object::create("Bounds");
    auto& area = bounds.add<CameraBounds2D>();
    area.scaleBound = kIslandWorldSize;
    Camera& lens = add_main_camera();
    auto& control = lens.object().add<YourIslandCamera>();
    // Keeps the visible width of the 9:16 layout on taller screens. At 9:16 the size is 8.5; at
    // 9:20 it is 8.5 * 0.5625 / 0.45, about 10.6, or zoomMax if that is smaller. A 3:4 screen
    // would give about 6.4 and is held at 8.5. std::clamp needs zoomMax to be no less than 8.5.
    lens.size = std::clamp(kStartSize * kLaidOutAspect / lens.aspect(), kStartSize, control.zoomMax);
    control.cam = Ref<Camera>(lens);
    control.bounds = Ref<CameraBounds2D>(area);
    manager.cam = Ref<YourIslandCamera>(control);
}

void build(Scene&) {
    Object& canvas = add_screen_canvas({.follows_aspect = false});
    Object& hub = Object::create("YourIslandManager", &canvas);
    auto& manager = hub.add<YourIslandManager>();
    camera(manager);
    IslandWorldParts world = island_world_view(canvas, manager);
    Object& back = top_bar(canvas, manager);
    manager.uiPlayGround = Ref<UIPlayGround>(play_ground_view(canvas));
    add_information_views(canvas, manager);
    manager.uiSubcription = Ref<UISubcription>(vip_view(canvas));
    manager.uiResultShow = Ref<Result_Pop>(result_pop_view(canvas));
    manager.uiTutYourInsland = Ref<UITutYourInslandTalk>(tutorial_view(canvas, world, back));
    Object& offline = layer(canvas, "Offline", kOfflineOrder);
    manager.uiInternetDisconnect = Ref<UIInternetDisconnect>(internet_disconnect_view(offline));
    // The playground's daily reset, started once the buildings are set up.
    Object& day = Object::create("NewDay", &hub);
    auto& newDay = day.add<NewDayCountDownTime>();
    newDay.SetKey(kNewDayKey);
    // Manager and playground are both looked up when the event fires; without either, the reset is
    // skipped.
    newDay.EventNewDay.add([] {
        auto island = YourIslandManager::Instance();
        if (island && island->playGroundIsland) island->playGroundIsland->_ResetDataNewDay();
    });
    // Switched off here with its key and handler already set, so that the countdown is complete
    // when it is switched on.
    day.set_active(false);
    manager.newDay = Ref<NewDayCountDownTime>(newDay);
    covers(canvas, manager);
    // Harvests and the VIP grant pay coins here: the analytics profile counts them.
    add_analytics_profile();
}
}  // namespace

void add_island_scene() {
    Scenes::add(std::string(YourIslandManager::kScene), build);
    // Uses the same scene name as the builder above, so that the atlases are tied to this scene.
    Sprites::expect_for_scene(YourIslandManager::kScene, kIslandAtlases);
}

}  // namespace gb
