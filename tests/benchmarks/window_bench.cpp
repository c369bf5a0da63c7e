// Drawn frames in a real 720 x 1280 window, through SDL's accelerated renderer (Mesa's software OpenGL under a
// virtual X server here): the game's frames on the fullest board, the map and the island, and for comparison a
// bare SDL frame of one background and 300 sprites, in the same run. Also the peak memory of a play session.
// Needs a display; tools/scripts/measure.sh runs them under Xvfb. Each benchmark opens its own window.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "data/variable_system.h"
#include "drive/driver.h"
#include "fullest_level.h"
#include "platform/core/scene.h"
#include "platform/render/graphics_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_device.h"

namespace gb {
namespace {

constexpr glm::ivec2 kSize{720, 1280};
constexpr int kBareSprites = 300;
constexpr int kSpriteSide = 76;
constexpr int kFramesPerScreen = 300;

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// The events of a window that nobody reads would pile up.
void drop_events() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The video system starts once for the whole run: starting it again for each window lost the display at times.
struct Window {
    SDL_Window* window = nullptr;
    Window() {
        static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (video) window = SDL_CreateWindow("Glintbay frames", 0, 0, kSize.x, kSize.y, SDL_WINDOW_SHOWN);
    }
    ~Window() {
        if (window) SDL_DestroyWindow(window);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

std::string renderer_name(SDL_Window* window) {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
    return info.name;
}

// The frames of one screen: their median, 99th percentile and mean, in ms.
void report(benchmark::State& state, const std::string& prefix, const std::vector<double>& frames) {
    double sum = 0;
    for (double ms : frames) sum += ms;
    state.counters[prefix + "_mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
    state.counters[prefix + "_p50_ms"] = percentile(frames, 0.5);
    state.counters[prefix + "_p99_ms"] = percentile(frames, 0.99);
}

// A pale gradient the size of the window, and a round sprite with soft alpha, as the game's pictures are.
SDL_Texture* make_texture(SDL_Renderer* renderer, glm::ivec2 size, bool round) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            uint32_t alpha = 255;
            if (round) {
                const float dx = (x + 0.5f) / size.x - 0.5f, dy = (y + 0.5f) / size.y - 0.5f;
                alpha = static_cast<uint32_t>(255 * std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 20, 0.0f, 1.0f));
            }
            const uint32_t shade = static_cast<uint32_t>(120 + 100 * y / size.y);
            pixels[static_cast<size_t>(y) * size.x + x] = (shade << 24) | ((255 - shade) << 16) | (200u << 8) | alpha;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BM_BareSdlFrame(benchmark::State& state) {
    Window window;
    SDL_Renderer* renderer = window.window ? SDL_CreateRenderer(window.window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError(fmt::format("needs a display with an accelerated renderer: {}", SDL_GetError()).c_str());
        return;
    }
    SDL_Texture* background = make_texture(renderer, kSize, false);
    SDL_Texture* sprite = make_texture(renderer, {kSpriteSide, kSpriteSide}, true);
    int frame = 0;
    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kBareSprites; ++i) {
            // Rows of a board, drifting a little each frame as a scroll would.
            const int row = i / 12;
            const SDL_FRect at{static_cast<float>(i % 12 * 60), static_cast<float>(row * 50 + frame % 50),
                               kSpriteSide * 0.8f, kSpriteSide * 0.8f};
            SDL_RenderCopyF(renderer, sprite, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        frames.push_back(milliseconds_since(start));
        drop_events();
        ++frame;
    }
    report(state, "frame", frames);
    state.SetLabel(renderer_name(window.window));
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->Iterations(kFramesPerScreen);

nlohmann::json run(drive::Driver& driver, const std::string& line) {
    nlohmann::json reply = driver.execute(line);
    if (reply["ok"] != true) throw std::runtime_error(line + ": " + reply.dump());
    return reply;
}

// The game driven as in the tests, drawing into the window through the device a player's window has.
struct DrawnGame {
    Window window;
    std::unique_ptr<drive::Driver> driver;

    explicit DrawnGame(drive::Options options = {}) {
        if (!window.window) return;
        driver = std::make_unique<drive::Driver>(std::move(options));
        // Before anything is loaded, so that every texture is made by the window's renderer.
        auto device = SdlDevice::for_window(window.window, {.vsync = false});
        if (!device || !device->accelerated()) {
            driver.reset();
            return;
        }
        Graphics::set_device(std::move(device));
    }
    ~DrawnGame() { driver.reset(); }  // the renderer goes before its window
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    // A whole frame, its work and its drawing; in ms.
    double frame() {
        const auto start = Clock::now();
        driver->step();
        RenderSystem::draw_frame();
        const double ms = milliseconds_since(start);
        drop_events();
        return ms;
    }
    std::vector<double> frames(int count) {
        std::vector<double> times;
        times.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) times.push_back(frame());
        return times;
    }
    // Drawing alone, of the frame as it stands; in ms.
    std::vector<double> draws(int count) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            RenderSystem::draw_frame();
            times.push_back(milliseconds_since(start));
            drop_events();
        }
        return times;
    }
};

bool skip_without_window(benchmark::State& state, const DrawnGame& game) {
    if (game.driver) return false;
    state.SkipWithError(fmt::format("needs a display with an accelerated renderer: {}", SDL_GetError()).c_str());
    return true;
}

// The fullest board through its intro scroll, at rest while aiming, and through its biggest clear.
void BM_DrawnFullestBoard(benchmark::State& state) {
    const auto folder = bench::write_fullest_level("window-bench");
    {
        DrawnGame game({.content = folder});
        if (skip_without_window(state, game)) return;
        auto& driver = *game.driver;
        run(driver, "set LauchedPolicy 1");
        run(driver, "launch");
        for ([[maybe_unused]] auto _ : state) {
            run(driver, "level 30");
            std::vector<double> scroll;
            for (int i = 0; i < 60 * 60 && run(driver, "board")["state"] != "Playing"; ++i)
                scroll.push_back(game.frame());
            const std::vector<double> rest = game.frames(60);
            const std::vector<double> rest_draw = game.draws(60);
            run(driver, "shoot 0 4");
            const std::vector<double> clear = game.frames(360);
            report(state, "scroll", scroll);
            report(state, "rest", rest);
            report(state, "rest_draw_only", rest_draw);
            report(state, "clear", clear);
            state.counters["bubbles_left"] = static_cast<double>(run(driver, "board")["bubbles"].size());
        }
        state.SetLabel(renderer_name(game.window.window));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawnFullestBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

// A shipped level late in the game, with its obstacles, while the bot plays it.
void BM_DrawnShippedLevel(benchmark::State& state) {
    DrawnGame game;
    if (skip_without_window(state, game)) return;
    auto& driver = *game.driver;
    run(driver, "set LauchedPolicy 1");
    run(driver, "launch");
    for ([[maybe_unused]] auto _ : state) {
        run(driver, fmt::format("level {}", state.range(0)));
        run(driver, "until state Playing 60");
        report(state, "aiming", game.frames(120));
        run(driver, "shoot 0 3");
        report(state, "shot", game.frames(240));
    }
}
BENCHMARK(BM_DrawnShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(30)->Arg(1210);

// Every level won and every world shown, on the map, flung from the newest world towards the first.
void BM_DrawnMap(benchmark::State& state) {
    DrawnGame game;
    if (skip_without_window(state, game)) return;
    auto& driver = *game.driver;
    std::string levels;
    for (int level = 1; level <= 1210; ++level) levels += fmt::format("{}-500-3-1,", level);
    run(driver, "set LauchedPolicy 1");
    run(driver, "set keyStory 1");
    run(driver, "set levelMax 1210");
    run(driver, "set Level_data_key \"" + levels + "\"");
    for (int world = 1; world <= 121; ++world) run(driver, fmt::format("set KeyShowFirstWorld{} \"true\"", world));
    run(driver, "launch");
    run(driver, "wait 8.2");
    run(driver, "tap MenuControl/play");
    run(driver, "until scene MapNew 10");
    run(driver, "wait 3");
    for ([[maybe_unused]] auto _ : state) {
        report(state, "still", game.frames(120));
        std::vector<double> flung;
        for (int stroke = 0; stroke < 20; ++stroke) {
            run(driver, "press 360 1000");
            for (int s = 1; s <= 4; ++s) {
                run(driver, fmt::format("move 360 {}", 1000 - 175 * s));
                flung.push_back(game.frame());
            }
            run(driver, "release");
            for (double ms : game.frames(15)) flung.push_back(ms);
        }
        report(state, "fling", flung);
    }
}
BENCHMARK(BM_DrawnMap)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DrawnIsland(benchmark::State& state) {
    DrawnGame game;
    if (skip_without_window(state, game)) return;
    auto& driver = *game.driver;
    run(driver, "set LauchedPolicy 1");
    run(driver, "launch");
    run(driver, "wait 8");
    Scenes::load("YourIsland");
    run(driver, "until scene YourIsland 10");
    run(driver, "wait 3");
    for ([[maybe_unused]] auto _ : state) report(state, "island", game.frames(kFramesPerScreen));
}
BENCHMARK(BM_DrawnIsland)->Unit(benchmark::kMillisecond)->Iterations(1);

// How long each scene takes from the call that loads it to the end of its first drawn frame: the first load of a
// run, whose pictures are read from disk, and a later one.
double time_scene_load(DrawnGame& game, const std::string& name) {
    const auto start = Clock::now();
    Scenes::load(name);
    for (int i = 0; i < 600 && Scenes::active().name() != name; ++i) game.frame();
    game.frame();
    return milliseconds_since(start);
}

void BM_SceneLoads(benchmark::State& state) {
    DrawnGame game;
    if (skip_without_window(state, game)) return;
    auto& driver = *game.driver;
    run(driver, "set LauchedPolicy 1");
    run(driver, "launch");
    run(driver, "wait 8");
    VariableSystem::LevelMax(30);
    VariableSystem::levelCurrent = 30;
    VariableSystem::MiniGameMode("None");
    for ([[maybe_unused]] auto _ : state)
        for (const char* when : {"first", "again"})
            for (const char* scene : {"MapNew", "gameNew", "YourIsland", "DailyChallenge", "menuNew"})
                state.counters[fmt::format("{}_{}_ms", scene, when)] = time_scene_load(game, scene);
}
BENCHMARK(BM_SceneLoads)->Unit(benchmark::kMillisecond)->Iterations(1);

// A player's session, drawn: the menu, the map, two levels played by the bot, the island, the map again. The
// process's peak resident memory at its end; run it alone for a figure of its own.
void BM_PlaySessionPeakMemory(benchmark::State& state) {
    DrawnGame game;
    if (skip_without_window(state, game)) return;
    auto& driver = *game.driver;
    run(driver, "set LauchedPolicy 1");
    run(driver, "set keyStory 1");
    run(driver, "launch");
    for ([[maybe_unused]] auto _ : state) {
        game.frames(492);  // the menu's entrance
        run(driver, "tap MenuControl/play");
        run(driver, "until scene MapNew 10");
        game.frames(3 * 60);
        for (int level : {30, 140}) {
            run(driver, fmt::format("level {}", level));
            run(driver, "until state Playing 60");
            game.frames(60);
            run(driver, "autoplay");
            game.frames(3 * 60);
        }
        Scenes::load("YourIsland");
        run(driver, "until scene YourIsland 10");
        game.frames(3 * 60);
        Scenes::load("MapNew");
        run(driver, "until scene MapNew 10");
        game.frames(3 * 60);
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) state.counters["peak_mb"] = std::stod(line.substr(6)) / 1024;
}
BENCHMARK(BM_PlaySessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace gb
