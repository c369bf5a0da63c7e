#include "scenes/map_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "boosters/ui_story.h"
#include "boosters/views/conversation_view.h"
#include "boosters/views/story_view.h"
#include "daily/views/daily_map_view.h"
#include "daily/views/daily_screens_view.h"
#include "data/display_variables.h"
#include "data/variable_system.h"
#include "island/ui_your_island.h"
#include "island/views/map_entry_view.h"
#include "map/bottom_bar/ui_map_bottom.h"
#include "map/bottom_bar/views/bottom_bar_view.h"
#include "map/costumes/ui_costumes.h"
#include "map/costumes/views/costumes_view.h"
#include "map/level_manager.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/map_controller.h"
#include "map/map_level_data.h"
#include "map/overview/form_mini_map.h"
#include "map/overview/map_level.h"
#include "map/overview/views/mini_map_view.h"
#include "map/ui_connect_facebook.h"
#include "map/views/connect_prompt_view.h"
#include "map/views/level_map_view.h"
#include "map/views/map_picture_warmup.h"
#include "map/world_reveal/new_world_reveal.h"
#include "map/world_reveal/views/world_reveal_view.h"
#include "net/hx_fb_analytics.h"
#include "net/views/service_objects.h"
#include "platform/render/screen.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "shop/views/coin_shop_view.h"
#include "shop/views/left_map_view.h"
#include "shop/views/pack_screens_view.h"
#include "social/form_message.h"
#include "social/hearts/ui_send_friends.h"
#include "social/leaderboard/form_infor.h"
#include "social/leaderboard/form_leaderboard.h"
#include "social/ui_share_link.h"
#include "social/views/competition_screens_view.h"
#include "social/views/hearts_view.h"
#include "social/views/infor_view.h"
#include "social/views/leaderboard_view.h"
#include "social/views/share_link_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"
#include "ui/screen/fix_resolution_canvas.h"
#include "ui/screen/screen_class.h"
#include "ui/screen/views/screen_canvas_view.h"
#include "ui/settings/form_setting.h"
#include "ui/settings/views/setting_view.h"

namespace gb {

namespace {
// The skeletons that the map's first frame shows whatever the player's level: the player, the partners along the
// path and the boss; its worlds' atlases are learnt as it runs.
constexpr std::array kMapAtlases{"characters/jack",   "characters/alfred", "characters/curly",
                                 "characters/mermew", "characters/arthur", "characters/octopus"};

RectSpec top(float x_anchor, float x, glm::vec2 size) {
    return {.anchor_min = {x_anchor, 1}, .anchor_max = {x_anchor, 1}, .position = {x, -60}, .size = size};
}

void add_top_bar(Object& canvas, MapController& map) {
    Object& bar =
        kit::element(canvas, "Top", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 130}});
    map.UITop = Ref<Object>(bar);
    auto& lives = bar.add<DisplayVariables>();
    // The lives counters share one holder, which the left column shows from the second level on.
    Object& livesBar = kit::element(bar, "LivesBar", RectSpec::stretch());
    auto hearts = kit::counter(
        livesBar, {.name = "Lives", .icon = kit::style::kHeart, .text = "5", .rect = top(0, 150, {250, 64})});
    map.lifeNormal = Ref<Object>(hearts.root);
    lives.txtCountHeart = Ref<Text>(hearts.value);
    lives.txtTimerHeart = Ref<Text>(kit::label(hearts.root, "Timer",
                                               {.text = "",
                                                .rect = {.position = {20, -48}, .size = {200, 34}},
                                                .size = kit::style::kSmallSize,
                                                .color = kit::style::kWhite,
                                                .outline = kit::style::kBlueOutline}));
    auto unlimited = kit::counter(
        livesBar, {.name = "Unlimited", .icon = "icons/unlimited_lives", .text = "", .rect = top(0, 150, {250, 64})});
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

constexpr const char* kMoreGames = "moregames";
// The bottom bar's features, left to right, and the more games when the cross-promotion list gave one to open.
BottomBarSpec bottom_bar_spec() {
    BottomBarSpec spec{.entries = {{.role = "missions", .icon = "bottom_bar/missions"},
                                   {.role = "freecoins", .icon = "bottom_bar/free_coins"},
                                   {.role = "shop", .icon = "bottom_bar/shop"},
                                   {.role = "leaderboard",
                                    .icon = "bottom_bar/leaderboard",
                                    .on_click =
                                        [] {
                                            if (MapController::instance && MapController::instance->formLeaderboard)
                                                MapController::instance->formLeaderboard->Open();
                                        }}},
                       .on_island = [] {
                           if (MapController::instance) MapController::instance->OpenYourIslandClick();
                       }};
    if (HX_Interface::Current && HX_Interface::Current->HasMoreGames())
        spec.entries.push_back({.role = kMoreGames, .icon = "bottom_bar/more_games", .on_click = [] {
                                    if (MapController::instance) MapController::instance->_OnClickMoreGames();
                                }});
    return spec;
}

// The more-games button shows the promoted games' icons in turn, with a game to open chosen at once.
void show_more_games_icons(UIMapBottom& bottom, MapController& map) {
    HX_Interface* hub = HX_Interface::Current.get();
    if (!hub) return;
    for (Button* button : bottom.object().get_all_in_children<Button>(true)) {
        Object* icon = button->object().find_child("Icon");
        if (button->role != std::string("UIMapBottom/") + kMoreGames || !icon || !icon->get<Image>()) continue;
        map.imgMoreGame = Ref<Image>(*icon->get<Image>());
        hub->RandomApp();
        hub->RandomIconMoregame(map.imgMoreGame);
        return;
    }
}

// The loading cover of a scene change and the short one before the bought challenge replay, hidden until needed.
void map_covers(Object& canvas, MapController& map) {
    Object& loading = kit::cover(canvas, {.name = "MapLoading", .dim = 0.8f, .waiting = true});
    loading.set_active(false);
    map.objLoading = Ref<Object>(loading);
    Object& fake = kit::cover(canvas, {.name = "MapFakeLoading", .waiting = true});
    fake.set_active(false);
    map.objFakeLoading = Ref<Object>(fake);
}
}  // namespace

void add_map_scene() {
    Scenes::add("MapNew",
                [](Scene&) {
                    add_main_camera();
                    Object& canvas = add_screen_canvas();
                    // The screen's ratio text, by which the story places its boss lower on the long screens.
                    canvas.get<FixResolutionCanvas>()->screenRatio = screen_ratio_text(Screen::aspect());
                    Object& levels = kit::element(canvas, "Levels");
                    Object& hub = Object::create("MapController", &canvas);
                    hub.add<MapLevelData>();
                    auto& map = hub.add<MapController>();
                    map.canvasLv = Ref<CanvasGroup>(levels.add<CanvasGroup>());
                    map.levelManager = Ref<LevelManager>(level_map_view(levels, hub));
                    map.bossMoveOnMap = world_reveal_view(*map.levelManager).boss;
                    if (auto* pieces = hub.get<MapLevel>()) map.mapLevel = Ref<MapLevel>(*pieces);
                    Object& ui = kit::element(canvas, "Interface");
                    map.canvasUI = Ref<CanvasGroup>(ui.add<CanvasGroup>());
                    add_top_bar(ui, map);
                    UIMapBottom& bottom = add_bottom_bar(ui, bottom_bar_spec());
                    map.uiMapBottom = Ref<Object>(bottom.object());
                    map.uiYourIsland = bottom.uiYourIsland;
                    show_more_games_icons(bottom, map);
                    map.formPopupPlay = Ref<FormPopupPlay>(add_popup_play(ui));
                    map.formSetting = Ref<FormSetting>(add_setting_form(ui));
                    Object& side = kit::element(ui, "Side");
                    map.formMiniMap = Ref<FormMiniMap>(mini_map_view(ui, &map.levelManager->recY->object()));
                    mini_map_button(side, *map.formMiniMap);
                    costumes_button(side, costumes_view(ui));
                    // The missions, the login calendar, the free coins and the banner of finished goals.
                    add_map_daily_screens(ui, map, bottom);
                    // The pack offers, the booster panels and the left column's pack, offers and VIP buttons.
                    add_map_pack_screens(ui, side, map);
                    // The daily challenge, the prize wheels and the video gift boxes, with their buttons.
                    add_daily_map_screens(ui, map);
                    route_video_gifts_button(ui, map);
                    // The friends' screens: the leaderboard with its sign-in panel, the recruit popup and the hearts,
                    // under the reward popup.
                    map.formLeaderboard = Ref<FormLeaderboard>(leaderboard_view(ui));
                    map.formLeaderboard->formInfor = Ref<FormInfor>(infor_view(ui));
                    map.uiShareLink = Ref<UIShareLink>(share_link_view(ui));
                    map.formMessage = Ref<FormMessage>(messages_view(ui));
                    map.buttonMessages = Ref<ButtonMessages>(messages_button(side, *map.formMessage));
                    map.uiSendFriends = Ref<UISendFriends>(send_friends_view(ui));
                    map.resultPopup = result_pop_view(ui);
                    add_analytics_profile();
                    // Each map start registers the install with the referral service, unless a link did this run.
                    if (HX_FB_Analytics::Instance) HX_FB_Analytics::Instance->CreateUserNotDynamicLink();
                    // The coin shop, lives, no-coin and VIP popups, with the shop's cover over every popup.
                    add_map_shops(canvas, map);
                    // The story and the conversations play over everything else of the map.
                    map.UIStory = Ref<UIStory>(story_view(ui, *map.levelManager));
                    add_conversations(ui, map);
                    // The duel offer, and the race's offer, board and left-column button.
                    add_map_competition_screens(ui, map);
                    // The island button's padlock, its first-visit hint and the island's download popup.
                    if (map.uiYourIsland) island_entry_view(ui, map, *map.uiYourIsland);
                    // The connect prompt, and the loading covers over everything the map has built.
                    map.UIConnectFacebook = Ref<UIConnectFacebook>(connect_prompt_view(ui));
                    map_covers(canvas, map);
                },
                {"mapNew"});
    Sprites::expect_for_scene("MapNew", kMapAtlases);
    // The worlds the map opens on follow the player's progress: those it showed on a visit before, at a lower level,
    // would be decoded for nothing.
    Sprites::expect_for_scene(
        "MapNew", [] { return MapPictureWarmup::FirstPictures(LevelManager::OpeningWorld()); }, "worlds/");
}

}  // namespace gb
