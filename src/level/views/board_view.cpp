/*
 * Assembles the level's board from code and returns references to its main parts. build_board
 * first resets the collision table and registers missing templates, then creates the camera,
 * walls, triggers, slots, board root and cover. The builder comes last because it is handed the
 * board root and the cover. Templates are added only when absent, while the collision table is
 * cleared and filled again on each call.
 */
#include "level/views/board_view.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include "bubble/ball.h"
#include "bubble/data_ball.h"
#include "bubble/views/ball_templates.h"
#include "level/box.h"
#include "level/breath_first_search.h"
#include "level/creator_ball/creator_ball.h"
#include "level/grid.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {

// Layers of the level scene by number: what the board's colliders stand on and which of them meet. The bubble code
// keeps its own names for the ones it moves its bubbles between (ball_rules::kSettled, kFalling and the others).
enum Layer : int {
    kDefault = 0,
    kBorder = 8,
    kBall = 9,
    kMesh = 10,
    kCatch = 11,
    kBottom = 12,
    kFalling = 13,
    kCountdownSense = 14,
    kShooter = 17,
    kSideLeft = 22,
    kSideRight = 23,
};

constexpr const char* kCellTemplate = "square";
constexpr std::string_view kBubbleTemplate = kBallTemplate;

struct Rect {
    glm::vec2 centre, size;
};

Object& trigger(std::string name, std::string tag, int layer, Rect area) {
    Object& made = Object::create(std::move(name));
    made.set_tag(std::move(tag));
    made.set_layer(layer);
    made.set_position(area.centre);
    auto& box = made.add<BoxCollider>();
    box.set_size(area.size);
    box.set_trigger(true);
    return made;
}

// Creates a blocking collider on the border layer. The place is relative to the parent, or to the
// world without one; the offset shifts the collider away from the object's own position.
Object& solid(Object* parent, std::string name, std::string tag, glm::vec2 at, glm::vec2 size, glm::vec2 offset) {
    Object& made = Object::create(std::move(name), parent);
    made.set_tag(std::move(tag));
    made.set_layer(kBorder);
    made.set_local_position(at);
    auto& box = made.add<BoxCollider>();
    box.set_size(size);
    box.set_offset(offset);
    return made;
}

}  // namespace

void configure_board_layers() {
    Layers::set_name(kBorder, "Border");
    Layers::set_name(kBall, "Ball");
    Layers::set_name(kMesh, "Mesh");
    // Clears each pair once, so whatever is not switched on below never meets. The pairs below
    // name the higher layer first or second, so the order must not matter to set_collides.
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = a; b < Layers::kCount; ++b) Layers::set_collides(a, b, false);
    // Shots meet board bubbles, borders and the bottom, never each other, the queue or falling bubbles.
    for (int shot : {kShooter, kSideLeft, kSideRight})
        for (int other : {kBall, kBorder, kBottom}) Layers::set_collides(shot, other, true);
    // Falling bubbles are not paired with kBall, so they drop past the bubbles still on the board.
    Layers::set_collides(kFalling, kBorder, true);
    Layers::set_collides(kFalling, kCatch, true);
    Layers::set_collides(kDefault, kCatch, true);
    Layers::set_collides(kBall, kCountdownSense, true);
}

void add_board_templates() {
    if (!Templates::exists(kCellTemplate))
        Templates::add(kCellTemplate, [](Object& cell) {
            cell.set_tag("Mesh");
            cell.set_layer(kMesh);
            cell.add<BoxCollider>().set_trigger(true);
            cell.add<Box>();
        });
    // The bubble and its kinds' visuals.
    if (!Templates::exists(kBubbleTemplate)) add_ball_templates();
}

BoardScene build_board() {
    configure_board_layers();
    add_board_templates();
    BoardScene scene;

    // The camera holds nothing but the shooter bubbles that are put under it.
    Object& camera = Object::create("Main Camera");
    camera.set_tag("MainCamera");
    // Half the view's height: 1280 pixels at 100 a unit are 12.8 units.
    camera.add<Camera>().size = 6.4f;
    scene.camera = camera;

    // The centres are at 4.1 and the walls 1 thick, so the inner faces stand at -3.6 and 3.6, the
    // 7.2 width of the triggers.
    for (float side : {-1.0f, 1.0f}) solid(nullptr, "wall", "wall", {side * 4.1f, 31}, {1, 78}, {0, 0});
    Object& line = Object::create("GameOverBorder");
    line.set_position(glm::vec2(0, 0.4f));

    trigger("Obstacles", "Obstacles", kCatch, {{0, -5.25f}, {7.2f, 0.5f}});
    trigger("cache_check", "cache_check", kCatch, {{0, -7.5f}, {7.2f, 1}});
    // Overlaps the Obstacles band between y -5.5 and -5, but the layers keep them apart: shots
    // meet only this one, falling bubbles only the catch bands.
    trigger("bottom", "bottom", kBottom, {{0, -5}, {7.2f, 1}});
    trigger("collActiveBallCD", "collActiveBallCD", kCountdownSense, {{0, 2.02f}, {7.2f, 4.04f}});
    for (auto [name, at, place] : {std::tuple{"boxCatapult", glm::vec2(0, -3.15f), &scene.boxCatapult},
                                   {"boxSecond", glm::vec2(-1.2f, -3.7f), &scene.boxSecond},
                                   {"boxFirst", glm::vec2(-1.9f, -3.9f), &scene.boxFirst}}) {
        Object& slot = Object::create(name);
        slot.set_tag("Box");
        slot.set_position(at);
        slot.add<Grid>();
        *place = slot;
    }

    Object& meshes = Object::create("Meshes");
    meshes.set_position(glm::vec2(0, -6));
    // Created before the top border, which keeps it the board root's first child.
    Object& bubbles = Object::create("-Ball", &meshes);
    // The offset of half the height puts the collider's lower edge on the object's position, at
    // world y -6 + 5.75 = -0.25 before the root moves.
    scene.topBorder = solid(&meshes, "TopBorder", "TopBorder", {0, 5.75f}, {7.2f, 1}, {0, 0.5f});
    scene.meshes = meshes;
    scene.bubbles = bubbles;

    Object& cover = Object::create("ShowEarly");
    auto& picture = cover.add<SpriteRenderer>(Sprites::get("worlds/beach/background"));
    picture.sorting_layer = "Cover";
    // Transparent as well as inactive, so activating the cover is not enough to show it; its alpha
    // must rise too.
    picture.set_color(Color{1, 1, 1, 0});
    cover.set_active(false);
    scene.cover = cover;

    Object& creator = Object::create("creatorBall");
    creator.set_tag("creator");
    creator.set_position(glm::vec2(-3.3f, 5.45f));
    // When no table loads, the component gets an empty one and the board is still assembled.
    auto table = dataBall::Load();
    creator.add<dataBall>().databall = table ? std::move(*table) : std::vector<data>{};
    creator.add<BreathFirstSearch>();
    auto& builder = creator.add<creatorBall>();
    builder.theTemplate = kCellTemplate;
    builder.objBall = std::string(kBubbleTemplate);
    builder.Meshes = meshes;
    builder.imgShowEarly = cover;
    scene.builder = builder;
    return scene;
}

}  // namespace gb
