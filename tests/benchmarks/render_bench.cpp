// The cost of drawing a frame headless: 300 pictures of one atlas, culled, sorted, batched and drawn in one call.

#include <benchmark/benchmark.h>

#include "platform/app/headless_app.h"
#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
#include "platform/render/recording_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"

namespace gb {
namespace {

constexpr int kSprites = 300;
constexpr int kColumns = 12;

// A scene of one atlas's bubbles in a board's rows, at the design size.
struct BubbleScene {
    HeadlessApp app;
    explicit BubbleScene(bool pixels) {
        if (!pixels) Graphics::set_device(std::make_unique<RecordingDevice>());
        Object::create("Main Camera").add<Camera>();
        Bitmap sheet = Bitmap::filled({64, 32}, Color::white());
        Sprites::add_atlas("bench",
                           R"({"pictures": {"a": {"rect": [0, 0, 32, 32], "size": [76, 76]},
                                            "b": {"rect": [32, 0, 32, 32], "size": [76, 76]}}})",
                           sheet, "bench atlas");
        for (int i = 0; i < kSprites; ++i) {
            Object& bubble = Object::create("bubble");
            const int row = i / kColumns, column = i % kColumns;
            bubble.set_position(glm::vec2(-3.3f + 0.6f * column, 6 - 0.5f * row));
            bubble.add<SpriteRenderer>(Sprites::get(i % 2 ? "bench/a" : "bench/b"));
        }
        app.step();
    }
    ~BubbleScene() { Sprites::clear(); }
};

void BM_Render300SpritesOfOneAtlas(benchmark::State& state) {
    BubbleScene scene(true);
    for ([[maybe_unused]] auto _ : state) RenderSystem::draw_frame();
    state.counters["draw_calls"] = RenderSystem::last_frame().draw_calls;
    state.counters["drawn"] = RenderSystem::last_frame().items;
}
BENCHMARK(BM_Render300SpritesOfOneAtlas)->Unit(benchmark::kMillisecond);

// The engine's side alone: culling, sorting and batching, with a device that draws nothing.
void BM_Batch300SpritesOfOneAtlas(benchmark::State& state) {
    BubbleScene scene(false);
    for ([[maybe_unused]] auto _ : state) RenderSystem::draw_frame();
    state.counters["draw_calls"] = RenderSystem::last_frame().draw_calls;
}
BENCHMARK(BM_Batch300SpritesOfOneAtlas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb
