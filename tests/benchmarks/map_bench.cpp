// The map of a player who has opened every level, through the driver: how long "MapNew" takes to load, and the work
// of a frame (without drawing) while the map is flung from the newest world to the first and back, and while the
// wheel turns it.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "drive/driver.h"
#include "platform/core/scene.h"

namespace gb {
namespace {

constexpr int kLevels = 1210;

nlohmann::json run(drive::Driver& driver, const std::string& line) {
    nlohmann::json reply = driver.execute(line);
    if (reply["ok"] != true) throw std::runtime_error(line + ": " + reply.dump());
    return reply;
}

bool can_tap(drive::Driver& driver, const std::string& name) {
    const auto screen = run(driver, "screen");
    for (const auto& b : screen["buttons"])
        if (b["name"] == name) return true;
    return false;
}

// Every level won with three stars and every world shown, at the menu.
void open_every_level_at_menu(drive::Driver& driver) {
    std::string levels;
    for (int level = 1; level <= kLevels; ++level) levels += fmt::format("{}-500-3-1,", level);
    run(driver, "set LauchedPolicy 1");
    run(driver, "set keyStory 1");
    run(driver, fmt::format("set levelMax {}", kLevels));
    run(driver, "set Level_data_key \"" + levels + "\"");
    for (int world = 1; world <= kLevels / 10; ++world)
        run(driver, fmt::format("set KeyShowFirstWorld{} \"true\"", world));
    run(driver, "launch");
    run(driver, "wait 8.2");
}

// The same player on the map.
void open_every_level(drive::Driver& driver) {
    open_every_level_at_menu(driver);
    run(driver, "tap MenuControl/play");
    run(driver, "until scene MapNew 10");
}

// How long a load of "MapNew" takes from the call to the end of its first frame.
double time_map_load(drive::Driver& driver) {
    const auto start = std::chrono::steady_clock::now();
    Scenes::load("MapNew");
    driver.step();  // the scene is built at the end of the frame and starts in the next
    driver.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Whatever the arrival opened (calendar, offers, the pre-level popup) is closed as a player would.
void close_popups(drive::Driver& driver) {
    for (int round = 0; round < 12; ++round) {
        run(driver, "wait 1");
        const auto screen = run(driver, "screen");
        for (const auto& b : screen["buttons"]) {
            const std::string name = b["name"];
            if (name.ends_with("/close")) {
                driver.execute("tap " + name);
                break;
            }
        }
    }
}

void BM_LoadMapScene(benchmark::State& state) {
    drive::Driver driver({});
    open_every_level(driver);
    for ([[maybe_unused]] auto _ : state) state.SetIterationTime(time_map_load(driver));
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The first load of an app run, from the menu, when the map's pictures are read for the first time.
void BM_FirstMapLoadOfARun(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        drive::Driver driver({});
        open_every_level_at_menu(driver);
        state.SetIterationTime(time_map_load(driver));
    }
}
BENCHMARK(BM_FirstMapLoadOfARun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Flings of the thumb, each a quick stroke of the whole screen, until the map stops at its end.
void fling(drive::Driver& driver, bool towards_first, int strokes) {
    // A thumb moving up brings the earlier worlds in from below.
    const int from = towards_first ? 1000 : 300;
    const int to = towards_first ? 300 : 1000;
    for (int i = 0; i < strokes; ++i) {
        run(driver, fmt::format("press 360 {}", from));
        for (int s = 1; s <= 4; ++s) run(driver, fmt::format("move 360 {}", from + (to - from) * s / 4));
        run(driver, "release");
        run(driver, "wait 0.25");
    }
    run(driver, "wait 3");
}

void BM_FlingTheWholeMap(benchmark::State& state) {
    drive::Driver driver({});
    open_every_level(driver);
    close_popups(driver);
    for ([[maybe_unused]] auto _ : state) {
        run(driver, "stats");
        fling(driver, true, 140);
        const auto down = run(driver, "stats");
        const bool first_in_view = can_tap(driver, "Map/level/1");
        fling(driver, false, 140);
        const auto up = run(driver, "stats");
        for (int i = 0; i < 200; ++i) {
            run(driver, "wheel -3");
            run(driver, "wait 0.05");
        }
        const auto wheel = run(driver, "stats");
        state.counters["to_first_p99_ms"] = down["frameMs"]["p99"].get<double>();
        state.counters["to_first_max_ms"] = down["frameMs"]["max"].get<double>();
        state.counters["first_level_reached"] = first_in_view ? 1 : 0;
        state.counters["to_newest_p99_ms"] = up["frameMs"]["p99"].get<double>();
        state.counters["to_newest_max_ms"] = up["frameMs"]["max"].get<double>();
        state.counters["wheel_p99_ms"] = wheel["frameMs"]["p99"].get<double>();
    }
}
BENCHMARK(BM_FlingTheWholeMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace gb
