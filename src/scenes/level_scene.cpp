#include "scenes/level_scene.h"

#include <glm/vec2.hpp>

#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/draw_line.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "level/views/board_view.h"
#include "level/views/level_hud_view.h"
#include "level/views/obstacle_visuals.h"
#include "level/views/score_texts_view.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/level_screens/views/win_screen_view.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene.h"
#include "social/ui_pvp_notify.h"

namespace gb {

namespace {
// The cannon's picture stands on its base; its mouth holds the loaded bubble.
constexpr glm::vec2 kCannonAt{0, -5.45f};
constexpr float kCannonScale = 0.85f;
constexpr glm::vec2 kCharacterAt{1.55f, -5.35f};
constexpr float kCharacterScale = 0.85f;

void AimLines(Object& catapult, HowToDrawLine& lines, GamePlay& play) {
    Object& main = Object::create("DrawLine", &catapult);
    lines.drawLine = main.add<DrawLine>();
    play.drawLines.emplace_back(lines.drawLine);
    for (int i = 0; i < 2; ++i) {
        Object& side = Object::create(i == 0 ? "DrawLineLeft" : "DrawLineRight", &catapult);
        auto& line = side.add<DrawLine>();
        line.offset_angle = (i == 0 ? 1 : -1) * HowToDrawLine::kSideAngle;
        line.offset_line = HowToDrawLine::kSideOffset;
        lines.twoDrawLines[i] = line;
        play.drawLines.emplace_back(line);
        side.set_active(false);
    }
}

void Character(mainscript& main) {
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
}

void Build(Scene&) {
    BoardScene board = build_board();

    Object& controller = Object::create("GamePlay");
    auto& play = controller.add<GamePlay>();
    auto& main = controller.add<mainscript>();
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
    Character(main);
    lines.characterController = Char_controller::main;

    // The level-start offer asks whether the duel notice is open, so the scene always holds one.
    Object& notice = Object::create("UIPVPNotify");
    play.UIPVPNotify = notice.add<UIPVPNotify>();

    add_score_text_templates();
    build_score_canvas(main);
    // The obstacles' effects: colour change, mal switch, vine break and balloon burst.
    add_obstacle_effects(main);
    Object& canvas = build_level_hud(play, main);
    FormPopupWin& win = add_win_screen(canvas);
    play.formWin = win;
    play.uiWatchVideoGiftBox = win.uiGiftBoxWatchVideo;
    play.formPopupPlay = add_popup_play(canvas);
}
}  // namespace

void set_level_layers() {
    configure_board_layers();
}

void add_level_scene() {
    Scenes::add(kLevelScene, Build);
}

}  // namespace gb
