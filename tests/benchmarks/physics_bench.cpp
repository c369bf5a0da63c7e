// A level's board: about 1,150 bubbles and 1,162 cells under one root, walls and a resting shot, 2,500 colliders.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/physics/physics.h"
#include "platform/scene.h"

namespace gb {
namespace {

// Times whole engine frames and neighbour queries on one synthetic level, with plain Box2D as a
// yardstick. build_board lays out the objects, and the engine benchmarks run a few untimed frames
// before their loops, so that the cost of the first frames stays out of the figures. One frame
// benchmark leaves the board still and the other lowers its root a little each frame. The Box2D
// run uses the same grid, radius and scroll step, so its time can be set beside the scrolling one.
constexpr int kColumns = 12;
constexpr int kBubbleRows = 96;  // 1,152 bubbles
constexpr int kCellRows = 97;    // 1,164 cells
// 2500 - 12 * (96 + 97) = 184 walls; changing a row count changes this number and keeps the sum at
// 2,500.
constexpr int kOthers = 2500 - kColumns * (kBubbleRows + kCellRows);
constexpr float kFrame = 1.0f / 60;
constexpr float kScrollPerFrame = 0.02f;

// Odd rows shift by half a column, so row 1, column 0 is at (-2.7, 0.52) and touching neighbours
// in any direction are about 0.6 apart.
glm::vec2 cell_position(int row, int column) {
    return {-3.0f + 0.6f * static_cast<float>(column) + (row % 2 ? 0.3f : 0), 0.52f * static_cast<float>(row)};
}

Object& build_board() {
    Object& board = Object::create("Meshes");
    // Created before the cells so that it is the board's child 0, which neighbour_lists relies on.
    Object& bubbles = Object::create("-Ball", &board);
    for (int row = 0; row < kCellRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            Object& cell = Object::create("cell", &board);
            cell.set_layer(10);
            cell.set_local_position(cell_position(row, column));
            cell.add<BoxCollider>().set_size({0.6f, 0.52f});
        }
    for (int row = 0; row < kBubbleRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            Object& bubble = Object::create("ball", &bubbles);
            bubble.set_layer(9);
            bubble.set_local_position(cell_position(row, column));
            auto& circle = bubble.add<CircleCollider>();
            circle.set_radius(0.26f);
            circle.set_trigger((row * kColumns + column) % 10 == 0);
        }
    for (int i = 0; i < kOthers; ++i) {
        Object& other = Object::create("wall");
        const int pair = i / 2;
        other.set_layer(14);
        // Walls come in left and right pairs: i = 2 and 3 both give pair 1, at height -7.6.
        other.set_position(glm::vec2(i % 2 ? 4.0f : -4.0f, -8.0f + 0.4f * static_cast<float>(pair)));
        other.add<BoxCollider>().set_size({0.4f, 0.4f});
    }
    Object& shot = Object::create("shot");
    shot.set_position(glm::vec2(0, -6));
    shot.add<CircleCollider>().set_radius(0.26f);
    shot.add<Rigidbody>(Rigidbody::Options{.gravity_scale = 0, .freeze_rotation = true});
    return board;
}

void idle_frame(benchmark::State& state) {
    build_board();
    for (int i = 0; i < 10; ++i) Loop::frame(kFrame);
    for ([[maybe_unused]] auto _ : state) Loop::frame(kFrame);
    Loop::shut_down();
}
BENCHMARK(idle_frame)->Unit(benchmark::kMillisecond);

void scrolling_frame(benchmark::State& state) {
    Object& board = build_board();
    for (int i = 0; i < 10; ++i) Loop::frame(kFrame);
    float y = 0;
    for ([[maybe_unused]] auto _ : state) {
        y -= kScrollPerFrame;
        board.set_position(glm::vec2(0, y));
        Loop::frame(kFrame);
    }
    Loop::shut_down();
}
BENCHMARK(scrolling_frame)->Unit(benchmark::kMillisecond);

// Every bubble asks for its neighbours, as the board does after each turn.
void neighbour_lists(benchmark::State& state) {
    Object& board = build_board();
    Loop::frame(kFrame);
    std::vector<glm::vec2> centres;
    // Centres are gathered before the loop, so only the queries are timed. Radius 0.45 plus a
    // bubble's 0.26 reaches 0.71: past the neighbours at 0.6, short of the next ring at about
    // 1.04.
    for (Object* bubble : board.child(0).children()) centres.emplace_back(bubble->position());
    for ([[maybe_unused]] auto _ : state)
        for (glm::vec2 centre : centres)
            benchmark::DoNotOptimize(Physics::overlap_circle_all(centre, 0.45f, Layers::bit(9)));
    Loop::shut_down();
}
BENCHMARK(neighbour_lists)->Unit(benchmark::kMillisecond);

// For comparison: Box2D alone moving as many bubbles, one body each.
void bare_box2d_set_transform(benchmark::State& state) {
    b2World world(b2Vec2(0, -9.81f));
    std::vector<b2Body*> bodies;
    b2CircleShape circle;
    circle.m_radius = 0.26f;
    for (int row = 0; row < kBubbleRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // A default definition makes a static body, so gravity moves none of them.
            b2BodyDef def;
            const glm::vec2 at = cell_position(row, column);
            def.position = {at.x, at.y};
            b2Body* body = world.CreateBody(&def);
            body->CreateFixture(&circle, 1);
            bodies.push_back(body);
        }
    float y = 0;
    for ([[maybe_unused]] auto _ : state) {
        y -= kScrollPerFrame;
        for (size_t i = 0; i < bodies.size(); ++i) {
            // The index gives back the grid place: i = 25 is row 2, column 1.
            const glm::vec2 at = cell_position(static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns);
            bodies[i]->SetTransform({at.x, at.y + y}, 0);
        }
        world.Step(Time::fixed_delta, 8, 3);
    }
}
BENCHMARK(bare_box2d_set_transform)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb
