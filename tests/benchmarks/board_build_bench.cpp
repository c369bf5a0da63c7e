// The level scene's board at its fullest: a level file of 90 full rows, read, laid out (1,212 cells) and filled
// with 1,035 bubbles, pictures already loaded; then the frames of its intro scroll, which move every bubble's
// colliders.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "bubble/data_ball.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/views/board_view.h"
#include "platform/content/resources.h"
#include "platform/core/loop.h"
#include "platform/core/time.h"
#include "platform/scene.h"

namespace gb {
namespace {

constexpr int kRows = 90;
constexpr float kFrame = 1.0f / 60;

std::filesystem::path write_fullest_level() {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("glintbay-bench-{}", getpid());
    std::filesystem::create_directories(folder / "Levels");
    std::string xml = R"(<level><property name="LMT" value="99"/><property name="TG" value="1"/>)";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 12; ++c) xml += fmt::format(R"(<tile gid="{}"/>)", r % 2 && c == 11 ? 0 : 1 + (r + c) % 4);
    std::ofstream(folder / "Levels" / "1.xml") << xml << "</level>";
    return folder;
}

void build() {
    BoardScene board = build_board();
    auto& table = board.builder->object().get<dataBall>()->databall;
    for (const char* colour : {"blue", "green", "red", "yellow"}) {
        data record;
        record.Name = record.tag = colour;
        table.push_back(record);
    }
    Loop::frame(kFrame);
}

void BM_BuildFullestBoard(benchmark::State& state) {
    const auto folder = write_fullest_level();
    Resources::set_override_folder(folder);
    VariableSystem::MiniGameMode("None");
    VariableSystem::levelCurrent = 1;
    build();  // the pictures' atlases load once; the loading cover hides that
    Loop::shut_down();
    for ([[maybe_unused]] auto _ : state) {
        build();
        state.PauseTiming();
        Loop::shut_down();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildFullestBoard)->Unit(benchmark::kMillisecond);

void BM_IntroScrollFrame(benchmark::State& state) {
    const auto folder = write_fullest_level();
    Resources::set_override_folder(folder);
    VariableSystem::MiniGameMode("None");
    VariableSystem::levelCurrent = 1;
    build();
    for (int i = 0; i < 90; ++i) Loop::frame(kFrame);  // past the cover, into the scroll
    for ([[maybe_unused]] auto _ : state) Loop::frame(kFrame);
    state.counters["scrolling"] = creatorBall::Instance && creatorBall::Instance->flagMoveStart;
    Loop::shut_down();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IntroScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace gb
