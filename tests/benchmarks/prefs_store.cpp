// What the preferences cost a frame: timers set every frame and touch memory only; a write is one transaction.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/prefs/store.h"

namespace gb {
namespace {

struct ScratchFile {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("glintbay-bench-" + std::to_string(::getpid()));
    ScratchFile() { std::filesystem::create_directories(folder); }
    ~ScratchFile() { std::filesystem::remove_all(folder); }
    std::filesystem::path file() const { return folder / "prefs.db"; }
};

void set_every_frame(benchmark::State& state) {
    ScratchFile scratch;
    PrefsStore store(scratch.file());
    float timer = 900;
    for ([[maybe_unused]] auto _ : state) {
        timer -= 1.0f / 60;
        store.set("RestLifeTimer", timer);
        store.set("coin", static_cast<int32_t>(timer));
        benchmark::DoNotOptimize(store.get("heart"));
    }
}
BENCHMARK(set_every_frame);

// One second's write: the keys a frame changes, as one transaction with a full sync.
void write_changed_keys(benchmark::State& state) {
    ScratchFile scratch;
    PrefsStore store(scratch.file());
    for (int i = 0; i < 1000; ++i) store.set("key" + std::to_string(i), i);
    store.write();
    int n = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int k = 0; k < state.range(0); ++k) store.set("key" + std::to_string(k), ++n);
        benchmark::DoNotOptimize(store.write());
    }
}
BENCHMARK(write_changed_keys)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// Start-up: opening a store of the game's size (some 150 keys and large progress tables).
void open_store(benchmark::State& state) {
    ScratchFile scratch;
    {
        PrefsStore store(scratch.file());
        for (int i = 0; i < 150; ++i) store.set("key" + std::to_string(i), i);
        store.set("Level_data_key", std::string(40'000, '1'));
        store.write();
    }
    for ([[maybe_unused]] auto _ : state) {
        PrefsStore store(scratch.file());
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(open_store)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb
