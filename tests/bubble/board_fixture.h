#pragma once
// A small level for bubble tests: the camera, walls and top border, the kind table on the "creator" object, the
// level controller and state, board cells at the board's geometry (12 columns, 0.6 x 0.52, odd rows shifted 0.3)
// and a loaded shooter bubble. Taps go through the real input.

#include <vector>

#include "bubble/ball.h"
#include "bubble/ball_shapes.h"
#include "bubble/data_ball.h"
#include "bubble/views/ball_templates.h"
#include "level/box.h"
#include "level/breath_first_search.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/testing/engine_fixture.h"

namespace gb {

class BoardFixture : public EngineFixture {
public:
    static constexpr int kBorder = 8;
    static constexpr int kBall = 9;
    static constexpr int kCell = 10;
    static constexpr glm::vec2 kBuilder{-3.3f, 5.45f};
    static constexpr glm::vec3 kCatapult{0, -3.15f, 0};
    static constexpr float kUnreachableTargets = 1000;

    HeadlessApp app;
    Object* board = nullptr;  // "-Ball"
    creatorBall* creator = nullptr;
    mainscript* level = nullptr;
    GamePlay* state = nullptr;
    Grid* catapult = nullptr;
    HowToDrawLine* line = nullptr;

    BoardFixture() {
        Layers::reset();
        Layers::set_name(kBall, "Ball");
        Layers::set_name(kBorder, "Border");
        collision_matrix();
        mainscript::StopControl = false;
        Grid::waitForAnim = true;
        LevelData::limitAmount = 20;
        add_ball_templates();

        Object& eye = Object::create("Main Camera");
        eye.set_tag("MainCamera");
        eye.add<Camera>().size = 6.4f;

        Object& controller = Object::create("GamePlay");
        state = &controller.add<GamePlay>();
        GamePlay::Instance = state;
        level = &controller.add<mainscript>();
        mainscript::Instance = level;
        line = &controller.add<HowToDrawLine>();
        HowToDrawLine::Instance = line;

        board = &Object::create("-Ball");
        Object& builder = Object::create("creator", board);
        builder.set_tag("creator");
        builder.set_position(kBuilder);
        auto table = dataBall::Load();
        builder.add<dataBall>().databall = table ? *table : std::vector<data>{};
        builder.add<BreathFirstSearch>();
        // The builder's own steps would read a level file: these boards are laid out by hand.
        Object& maker = Object::create("builder", board);
        maker.set_active(false);
        creator = &maker.add<creatorBall>();
        creator->objBall = std::string(kBallTemplate);
        creatorBall::Instance = creator;
        mainscript::colorsDict.clear();

        walls();
        Object& slot = Object::create("boxCatapult");
        slot.set_tag("Box");
        slot.set_position(kCatapult);
        catapult = &slot.add<Grid>();
        level->boxCatapult = slot;

        // The controller starts as in a level (its intro blocks play); these boards are played by hand from
        // Playing, with more targets than any test frees.
        LevelData::target_num = kUnreachableTargets;
        app.step(1);
        state->gameStatus = GameState::Playing;
    }

    ~BoardFixture() override {
        GamePlay::Instance.reset();
        mainscript::Instance.reset();
        creatorBall::Instance.reset();
        HowToDrawLine::Instance.reset();
    }

    // Shots meet the board, the borders and the bottom trigger, and nothing else; falling bubbles meet the borders
    // and the catch area.
    static void collision_matrix() {
        for (int a = 0; a < Layers::kCount; ++a)
            for (int b = 0; b < Layers::kCount; ++b) Layers::set_collides(a, b, false);
        for (int shot : {17, 22, 23})
            for (int other : {kBall, kBorder, 12}) Layers::set_collides(shot, other, true);
        for (int other : {kBorder, 11}) Layers::set_collides(13, other, true);
        Layers::set_collides(0, 11, true);
        Layers::set_collides(kBall, 14, true);
    }

    static Object& solid(const char* name, const char* tag, glm::vec2 at, glm::vec2 size) {
        Object& o = Object::create(name);
        o.set_tag(tag);
        o.set_layer(kBorder);
        o.set_position(at);
        o.add<BoxCollider>().set_size(size);
        return o;
    }

    // Inner faces at x = +-3.6; the top border's lower face 5.75 up.
    void walls() {
        solid("wallLeft", "wall", {-4.1f, 31}, {1, 78});
        solid("wallRight", "wall", {4.1f, 31}, {1, 78});
        solid("TopBorder", "Untagged", {0, 6.25f}, {7.2f, 1});
    }

    static glm::vec3 cell_position(int row, int col) {
        const float offset = row % 2 == 1 ? 0.3f : 0;
        return {kBuilder.x + 0.6f * col + offset, kBuilder.y - 0.52f * row, 0};
    }

    // Rows 0 to rows - 1 of cells, colliders off as the builder leaves them.
    void make_cells(int rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c) {
                if (r % 2 == 1 && c == creatorBall::columns - 1) {
                    creator->squares.emplace_back();
                    continue;
                }
                Object& cell = Object::create("Mesh" + std::to_string(r * 12 + c), board);
                cell.set_tag("Mesh");
                cell.set_layer(kCell);
                cell.set_local_scale({0.6f, 0.52f});
                cell.set_position(cell_position(r, c));
                auto& box = cell.add<Box>();
                box.row = r;
                box.col = c;
                box.offset = r % 2 == 1 ? 0.3f : 0;
                cell.add<BoxCollider>().set_trigger(true);
                creator->squares.emplace_back(box);
            }
        creator->OffGridColliders();
    }

    Box& cell(int row, int col) { return *creator->squares.at(static_cast<size_t>(row * 12 + col)); }

    // A settled board bubble of the kind in the cell.
    ball& place(int row, int col, BallColor kind) {
        Ref<Object> made = creator->createBall(cell_position(row, col), kind, false, row);
        made->set_parent(board);
        cell(row, col).Busy(made);
        return *made->get<ball>();
    }

    // A board bubble anywhere, for aiming.
    ball& place_at(glm::vec2 at, BallColor kind) {
        Ref<Object> made = creator->createBall(glm::vec3(at, 0), kind, false, 0);
        made->set_parent(board);
        return *made->get<ball>();
    }

    // The loaded shooter bubble in the catapult, as the shooter queue leaves it.
    ball& load(BallColor kind = BallColor::blue) {
        Ref<Object> made = creator->createBall(kCatapult, kind, true, 1);
        ball& shot = *made->get<ball>();
        shot.newBall = true;
        catapult->busy = made;
        level->ballInHand = true;
        level->nextShoot = true;
        app.step();
        return shot;
    }

    glm::vec2 screen(glm::vec2 world) const { return Camera::main()->world_to_screen(world); }

    // A press and release at a world point, as a player's tap.
    void tap_at(glm::vec2 world) {
        Input::feed_press(0, screen(world));
        app.step();
        Input::feed_release(0, screen(world));
        app.step();
    }
    void seconds_pass(float s) { app.step(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace gb
