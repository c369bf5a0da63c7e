#include "scenes/level_scene.h"

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "boosters/tutorial_manager.h"
#include "boosters/views/booster_bar_view.h"
#include "boosters/views/partner_heroes_view.h"
#include "boosters/views/tutorial_view.h"
#include "daily/views/daily_screens_view.h"
#include "data/variable_system.h"
#include "island/ui_your_island_in_game.h"
#include "island/views/in_level_hint_view.h"
#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/draw_line.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "level/score_manager.h"
#include "level/ui_top_bar.h"
#include "level/views/aim_line_view.h"
#include "level/views/board_view.h"
#include "level/views/booster_effects_view.h"
#include "level/views/extra_moves_view.h"
#include "level/views/item_buttons_view.h"
#include "level/views/level_effects_view.h"
#include "level/views/level_hud_view.h"
#include "level/views/obstacle_visuals.h"
#include "level/views/scenery_view.h"
#include "level/views/score_texts_view.h"
#include "level/views/top_bar_view.h"
#include "map/level_screens/form_pause.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_pre_game_over.h"
#include "map/level_screens/form_show_partner.h"
#include "map/level_screens/views/game_over_view.h"
#include "map/level_screens/views/pause_view.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/level_screens/views/screens_canvas.h"
#include "map/level_screens/views/win_screen_view.h"
#include "map/level_screens/views/win_transitions_view.h"
#include "map/prompts/form_gift_tutorial.h"
#include "map/prompts/form_rate.h"
#include "map/prompts/ui_push.h"
#include "map/prompts/views/gift_tutorial_view.h"
#include "map/prompts/views/push_view.h"
#include "map/prompts/views/rate_view.h"
#include "net/views/service_objects.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "shop/form_popup_no_coin.h"
#include "shop/views/coin_shop_view.h"
#include "shop/views/pack_screens_view.h"
#include "social/duel/ui_pvp_notify.h"
#include "social/duel/views/duel_level_view.h"
#include "social/ui_share_link.h"
#include "social/views/share_link_view.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"

namespace gb {

namespace {
// The atlases that a level's first frame reads whatever its world (the first world's sky is its opening cover); its
// world's own are learnt as it runs.
constexpr std::array kLevelAtlases{"bubbles",         "level_hud",          "effects",
                                   "tutorial",        "characters/whale",   "characters/cannon",
                                   "characters/jack", "characters/octopus", "worlds/beach"};

// The cannon's picture stands on its base; its mouth holds the loaded bubble.
constexpr glm::vec2 kCannonAt{0, -5.45f};
constexpr float kCannonScale = 0.85f;
constexpr glm::vec2 kCharacterAt{1.55f, -5.35f};
constexpr float kCharacterScale = 0.78f;  // the hat's brim stays clear of the right item buttons

void AimLines(Object& catapult, HowToDrawLine& lines, GamePlay& play) {
    Object& main = Object::create("DrawLine", &catapult);
    lines.drawLine = main.add<DrawLine>();
    main.add<AimLineTaper>();
    play.drawLines.emplace_back(lines.drawLine);
    for (int i = 0; i < 2; ++i) {
        Object& side = Object::create(i == 0 ? "DrawLineLeft" : "DrawLineRight", &catapult);
        auto& line = side.add<DrawLine>();
        side.add<AimLineTaper>();
        line.offset_angle = (i == 0 ? 1 : -1) * HowToDrawLine::kSideAngle;
        line.offset_line = HowToDrawLine::kSideOffset;
        lines.twoDrawLines[i] = line;
        play.drawLines.emplace_back(line);
        side.set_active(false);
    }
}

struct HeroObjects {
    Object& jack;
    Object& cannon;
};

HeroObjects Character(mainscript& main) {
    Object& jack = Object::create("Char_controller");
    jack.set_position(kCharacterAt);
    jack.set_local_scale(kCharacterScale);
    auto& skeleton = jack.add<SkeletonAnimation>("jack");
    auto& character = jack.add<Char_controller>();
    character.Tom.skeletonAnimation = skeleton;
    character.mainScr = main;
    Object& cannon = Object::create("cannon");
    cannon.set_position(kCannonAt);
    cannon.set_local_scale(kCannonScale);
    cannon.add<SkeletonAnimation>("cannon").skeleton().set_animation(0, "idle", true);
    return {jack, cannon};
}

void Build(Scene& scene) {
    // The tutorial runner reads its script first: the board lays out the booster bar on its first frame, and
    // level 22's lesson marks its Poseidon button there.
    scene.start_first<TutorialManager>();
    BoardScene board = build_board();
    // The world's background, floor and creatures, and the camera's fit to the screen.
    build_level_scenery(*board.camera);

    Object& controller = Object::create("GamePlay");
    auto& play = controller.add<GamePlay>();
    auto& main = controller.add<mainscript>();
    controller.add<ScoreManager>();  // the points of every pop and fall, the combos and the turn's end
    main.Balls = board.bubbles;
    main.TopBorder = board.topBorder;
    main.creatBall = board.builder;

    Grid& catapult = *board.boxCatapult->get<Grid>();
    Grid& second = *board.boxSecond->get<Grid>();
    Grid& first = *board.boxFirst->get<Grid>();
    catapult.boxSecond = second.object();
    second.boxFirst = first.object();
    for (Grid* slot : {&catapult, &second, &first}) slot->objcam = board.camera;
    main.boxCatapult = catapult.object();
    main.boxSecond = second.object();
    main.boxFirst = first.object();

    Object& lineOwner = Object::create("HowToDrawLine");
    auto& lines = lineOwner.add<HowToDrawLine>();
    AimLines(catapult.object(), lines, play);
    const HeroObjects hero = Character(main);
    lines.characterController = Char_controller::main;

    add_score_text_templates();
    build_score_canvas(main, &hero.jack);
    // The top bar: targets, score and stars.
    build_top_bar(main, *board.camera);
    // The in-level boosters' crate, glow, dark square and effects.
    build_booster_effects(play, main);
    // The partner item buttons and their flights.
    build_item_buttons(play, main);
    // The effects others start by name: partner colours, dragon, crate, boosters, the bottom glow.
    build_level_effects(catapult.object());
    // The obstacles' effects: colour change, mal switch, vine break and balloon burst.
    add_obstacle_effects(main);
    build_level_hud(play, main);
    // The offers of moves: after a loss, at the start, and the flying "+N".
    build_moves_offers(play);
    // The partner heroes and Poseidon, who act over the board.
    build_partner_heroes(play);
    // The level's screens, over everything else.
    Object& canvas = add_level_screens_canvas();
    // The duel's banner, rival panel and result; the level-start offer asks whether the banner is open, so the
    // scene always holds one.
    add_duel_level_views(canvas, play);
    // The booster bar under the shooter, and its shop over the level.
    build_booster_bar(play, main, canvas);
    // An island mini game's hand on its booster.
    play.uiYourIsland = in_level_hint_view(canvas);
    // The screens that end a level: the boss transition and game over, a partner's thanks and the level-complete
    // transition, which lie under the win screen and the pre-level popup; the pause screen lies over everything.
    play.popUpPreGameOver = add_game_over_screens(canvas);
    WinTransitions transitions =
        add_win_transitions(canvas, &hero.jack, &hero.cannon);  // a search finds nothing before the scene wakes
    play.formShowPartner = transitions.thanks;
    play.popupPreWinGame = transitions.complete;
    // While a rescued partner cheers, the top bar with its targets, the crate of waiting bubbles and the bubbles
    // loaded under the camera make way for it.
    if (main.UITopBar) transitions.complete.objTarget = Ref<Object>(main.UITopBar->object().parent());
    transitions.complete.objBag = main.Box_animation;
    transitions.complete.objCam = board.camera;
    FormPopupWin& win = add_win_screen(canvas);
    play.formWin = win;
    play.uiWatchVideoGiftBox = win.uiGiftBoxWatchVideo;
    play.formPopupPlay = add_popup_play(canvas);
    play.formRate = add_rate_prompt(canvas);
    play.formPush = add_push_prompt(canvas);
    // The pack offers and the booster panels of the pre-level popup.
    add_level_pack_screens(canvas, play);
    FormGiftTutorial& gift = add_gift_tutorial(canvas);
    gift.formShowPartner = transitions.thanks;
    gift.popupPreWinGame = transitions.complete;
    play.formGiftTutorial = gift;
    // The banner of finished missions and achievements.
    add_level_daily_screens(canvas);
    play.popupResultPop = result_pop_view(canvas);
    play.formPause = add_pause_screens(canvas);
    // The coin shop and the no-coin popup, with the shop's cover over every popup.
    add_level_shops(canvas, play);
    // The no-coin popup's free chests lead to the recruit popup, over the shop's screens.
    play.uiShareLink = Ref<UIShareLink>(share_link_view(canvas));
    if (play.formNoCoin) offer_free_chests(*play.formNoCoin, play.uiShareLink);
    // Coins move in a level: the analytics profile counts them.
    add_analytics_profile();
    // The level's tutorial, over the board and its buttons and under the level's screens.
    build_tutorial(play, main);
}
}  // namespace

void set_level_layers() {
    configure_board_layers();
}

// The daily challenge's scene builds the same level around its own controller.
void build_level_scene(Scene& scene) {
    Build(scene);
}

void add_level_scene() {
    Scenes::add(kLevelScene, Build);
    expect_level_pictures(kLevelScene);
    // The level to be played is chosen before its scene is asked for: its world's atlas decodes from then on, and
    // the world of the level played before is not read for it.
    Sprites::expect_for_scene(
        kLevelScene,
        [] {
            return std::vector<std::string>{"worlds/" + std::string(world_theme(VariableSystem::levelCurrent)) +
                                            "/background"};
        },
        "worlds/");
}

void expect_level_pictures(std::string_view scene) {
    Sprites::expect_for_scene(scene, kLevelAtlases);
}

void read_level_ahead(int level) {
    Sprites::read_ahead_for_scene(kLevelScene);
    Sprites::read_ahead("worlds/" + std::string(world_theme(level)) + "/background");
}

}  // namespace gb
