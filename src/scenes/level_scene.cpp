#include "scenes/level_scene.h"

#include <glm/vec2.hpp>

#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/draw_line.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "level/views/level_hud_view.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "social/ui_pvp_notify.h"

namespace gb {

namespace {
// Layers of the level.
constexpr int kBorder = 8, kBoard = 9, kCell = 10, kCatch = 11, kBottom = 12, kFalling = 13, kCountdown = 14;
constexpr int kShots[] = {17, 22, 23};

// The design screen: 720 x 1280 at 100 px a unit.
constexpr float kHalfHeight = 6.4f;
constexpr float kHalfWidth = 3.6f;

struct SlotPlace {
    const char* name;
    glm::vec2 at;
};
constexpr SlotPlace kCatapult{"boxCatapult", {0, -3.15f}};
constexpr SlotPlace kSecond{"boxSecond", {-1.2f, -3.7f}};
constexpr SlotPlace kFirst{"boxFirst", {-1.9f, -3.9f}};

constexpr glm::vec2 kBuilderAt{-3.3f, 5.45f};
constexpr glm::vec2 kMeshesStart{0, -6};
constexpr float kGameOverLine = 0.4f;
constexpr float kTopBorderLocalY = 5.75f;
constexpr float kWallBottom = -8, kWallTop = 70, kWallThickness = 1;

struct Band {
    const char* name;
    int layer;
    float bottom, top;
};
// Catch triggers across the field.
constexpr Band kBands[] = {
    {"Obstacles", kCatch, -5.5f, -5.0f},
    {"cache_check", kCatch, -8, -7},
    {"bottom", kBottom, -5.5f, -4.5f},
    {"collActiveBallCD", kCountdown, 0, kGameOverLine + 7 * 0.52f},
};

// The cannon's picture stands on its base; its mouth holds the loaded bubble.
constexpr glm::vec2 kCannonAt{0, -5.45f};
constexpr float kCannonScale = 0.85f;
constexpr glm::vec2 kCharacterAt{1.55f, -5.35f};
constexpr float kCharacterScale = 0.85f;

BoxCollider& SolidBox(Object& object, glm::vec2 size, glm::vec2 offset = {0, 0}) {
    auto& box = object.add<BoxCollider>();
    box.set_size(size);
    box.set_offset(offset);
    return box;
}

void Walls() {
    for (float side : {-1.0f, 1.0f}) {
        Object& wall = Object::create(side < 0 ? "wallLeft" : "wallRight");
        wall.set_tag("wall");
        wall.set_layer(kBorder);
        wall.set_position(glm::vec2(side * (kHalfWidth + kWallThickness / 2), (kWallBottom + kWallTop) / 2));
        SolidBox(wall, {kWallThickness, kWallTop - kWallBottom});
    }
}

void Bands() {
    for (const Band& band : kBands) {
        Object& zone = Object::create(band.name);
        zone.set_layer(band.layer);
        zone.set_position(glm::vec2(0, (band.bottom + band.top) / 2));
        SolidBox(zone, {2 * kHalfWidth, band.top - band.bottom}).set_trigger(true);
    }
    Object& line = Object::create("GameOverBorder");
    line.set_position(glm::vec2(0, kGameOverLine));
}

// The board root: its first child holds the bubbles, and the top border rides on it.
Ref<Object> Board(Ref<Object>& topBorder) {
    Object& meshes = Object::create("Meshes");
    meshes.set_position(kMeshesStart);
    Object& balls = Object::create("-Ball", &meshes);
    Object& top = Object::create("TopBorder", &meshes);
    top.set_layer(kBorder);
    top.set_local_position(glm::vec2(0, kTopBorderLocalY));
    SolidBox(top, {2 * kHalfWidth, 1}, {0, 0.5f});
    topBorder = top;
    Object& builder = Object::create("creator");
    builder.set_tag("creator");
    builder.set_position(kBuilderAt);
    builder.add<creatorBall>();
    return balls;
}

Grid& Slot(const SlotPlace& place) {
    Object& slot = Object::create(place.name);
    slot.set_tag("Box");
    slot.set_position(place.at);
    return slot.add<Grid>();
}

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
    set_level_layers();
    Object& eye = Object::create("Main Camera");
    eye.set_tag("MainCamera");
    eye.add<Camera>().size = kHalfHeight;

    Walls();
    Bands();
    Ref<Object> topBorder;
    Ref<Object> balls = Board(topBorder);

    Object& controller = Object::create("GamePlay");
    auto& play = controller.add<GamePlay>();
    auto& main = controller.add<mainscript>();
    main.Balls = balls;
    main.TopBorder = topBorder;

    Grid& catapult = Slot(kCatapult);
    Grid& second = Slot(kSecond);
    Grid& first = Slot(kFirst);
    catapult.boxSecond = second.object();
    second.boxFirst = first.object();
    for (Grid* slot : {&catapult, &second, &first}) slot->objcam = eye;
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

    build_level_hud(play, main);
}
}  // namespace

void set_level_layers() {
    Layers::set_name(kBorder, "Border");
    Layers::set_name(kBoard, "Ball");
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = a; b < Layers::kCount; ++b) Layers::set_collides(a, b, false);
    // Shots meet the board, the borders and the bottom, never each other, the queue or falling bubbles.
    for (int shot : kShots)
        for (int other : {kBoard, kBorder, kBottom}) Layers::set_collides(shot, other, true);
    Layers::set_collides(kFalling, kBorder, true);
    Layers::set_collides(kFalling, kCatch, true);
    Layers::set_collides(0, kCatch, true);
    Layers::set_collides(kBoard, kCountdown, true);
    (void)kCell;
}

void add_level_scene() {
    Scenes::add(kLevelScene, Build);
}

}  // namespace gb
