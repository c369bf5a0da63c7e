// The level scene as a player meets it, through the driver: how long "gameNew" takes to load, the work of a frame
// (without drawing) on the fullest board through its intro scroll and its biggest clear, and how many times faster
// than real time the bot plays an ordinary level.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "drive/driver.h"
#include "fullest_level.h"

namespace gb {
namespace {

nlohmann::json run(drive::Driver& driver, const std::string& line) {
    nlohmann::json reply = driver.execute(line);
    if (reply["ok"] != true) throw std::runtime_error(line + ": " + reply.dump());
    return reply;
}

void BM_LoadLevelScene(benchmark::State& state) {
    drive::Driver driver({});
    run(driver, "set LauchedPolicy 1");
    run(driver, "launch");
    run(driver, "level 30");  // the pictures' atlases load once
    for ([[maybe_unused]] auto _ : state) run(driver, "level 30");
}
BENCHMARK(BM_LoadLevelScene)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FullestBoardFrames(benchmark::State& state) {
    const auto folder = bench::write_fullest_level("level-bench");
    drive::Driver driver({.content = folder});
    run(driver, "set LauchedPolicy 1");
    run(driver, "launch");
    for ([[maybe_unused]] auto _ : state) {
        run(driver, "level 30");
        run(driver, "stats");
        run(driver, "until state Playing 60");
        const auto scroll = run(driver, "stats");
        run(driver, "wait 1");
        run(driver, "shoot 0 4");
        run(driver, "wait 6");
        const auto clear = run(driver, "stats");
        state.counters["scroll_p99_ms"] = scroll["frameMs"]["p99"].get<double>();
        state.counters["clear_p99_ms"] = clear["frameMs"]["p99"].get<double>();
        state.counters["clear_max_ms"] = clear["frameMs"]["max"].get<double>();
        state.counters["bubbles_left"] = static_cast<double>(run(driver, "board")["bubbles"].size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullestBoardFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first play of a run also decodes the atlases of the win screen and its effects, once: it is shown apart.
void BM_BotPlaysAnOrdinaryLevel(benchmark::State& state) {
    drive::Driver driver({});
    run(driver, "set LauchedPolicy 1");
    run(driver, "launch");
    auto play = [&](nlohmann::json& played) {
        run(driver, "level 30");
        run(driver, "until state Playing 60");
        run(driver, "stats");
        const auto started = std::chrono::steady_clock::now();
        played = run(driver, "autoplay");
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double game = static_cast<double>(run(driver, "stats")["frames"].get<int>()) / 60;
        return game / wall;
    };
    nlohmann::json played;
    state.counters["first_play_times_real_time"] = play(played);
    for ([[maybe_unused]] auto _ : state) {
        state.counters["times_real_time"] = play(played);
        state.counters["shots"] = played["shots"].get<double>();
        state.counters["won"] = played["result"] == "won";
    }
}
BENCHMARK(BM_BotPlaysAnOrdinaryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace gb
