// glintbay-random-player --level N [--seed S] [--hours H] [--save DIR] [--ledger FILE] [--trace FILE] [--no-relaunch]
//                        [--shopper]
//
// The random player's long run on one save: prepares a save at level N in DIR (unless DIR already holds one), plays
// H hours of game time and prints its report as one JSON object. The exit status is 0 only without a fault: no failed
// command or callback, no screen without a way on, and no growth of the resident memory after the warm-up beyond
// kMemoryGrowthMb, nor of the heap in use beyond kHeapGrowthMb (see memory_check.h).

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "robust/memory_check.h"
#include "robust/random_player.h"

namespace {

template <typename Number>
bool read_number(const std::string& text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The run, from the command line to its report; 2 for a bad command line.
int play(int argc, char** argv) {
    using namespace gb::robust;
    const std::vector<std::string> args(argv + 1, argv + argc);
    PlayerOptions options;
    int level = 1;
    double hours = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--no-relaunch" || flag == "--shopper") {
            (flag == "--shopper" ? options.shopper : options.relaunches) = flag == "--shopper";
            continue;
        }
        if (i + 1 >= args.size()) {
            std::cerr << "glintbay-random-player: missing value after " << flag << "\n";
            return 2;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--level")
            ok = read_number(value, level);
        else if (flag == "--seed")
            ok = read_number(value, options.seed);
        else if (flag == "--hours")
            ok = read_number(value, hours);
        else if (flag == "--save")
            options.save = value;
        else if (flag == "--ledger")
            options.ledger = value;
        else if (flag == "--trace")
            options.trace = value;
        else
            ok = false;
        if (!ok) {
            std::cerr << "glintbay-random-player: bad " << flag << " " << value << "\n";
            return 2;
        }
    }
    if (options.save.empty())
        options.save = std::filesystem::temp_directory_path() / ("glintbay-random-" + std::to_string(options.seed));
    options.game_seconds = hours * 3600;
    if (!std::filesystem::exists(options.save / "prefs.db")) prepare_save(options.save, level);

    const PlayReport report = RandomPlayer(options).play();
    const MemoryVerdict memory = check_memory(report);
    // The samples themselves (game hours, resident MB, heap MB), an hour apart at most, so that a growth can be told
    // from a cache filling up.
    nlohmann::json samples = nlohmann::json::array();
    double next_hour = 0;
    for (const MemorySample& s : report.memory) {
        if (s.game_seconds < next_hour) continue;
        samples.push_back({std::round(s.game_seconds / 36) / 100, std::round(s.resident_mb),
                           std::round(static_cast<double>(s.heap_mb) * 10) / 10});
        next_hour = s.game_seconds + 3600;
    }
    nlohmann::json out = {
        {"level", level},
        {"seed", options.seed},
        {"gameHours", report.game_seconds / 3600},
        {"awayHours", report.away_seconds / 3600},
        {"actions", report.actions},
        {"relaunches", report.relaunches},
        {"scenes", report.scenes_seen},
        {"faults", report.faults},
        {"longest", report.longest},
        {"memory",
         {{"warmMb", memory.warm_mb},
          {"lateMb", memory.late_mb},
          {"peakMb", memory.peak_mb},
          {"growthMb", memory.growth_mb},
          {"heapWarmMb", memory.heap.warm_mb},
          {"heapLateMb", memory.heap.late_mb},
          {"heapGrowthMb", memory.heap.growth_mb},
          {"betweenLaunches", memory.between_launches},
          {"ok", memory.ok},
          {"hourly", samples}}},
    };
    std::cout << out.dump() << std::endl;
    return report.faults.empty() && memory.ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "glintbay-random-player: " << error.what() << "\n";
        return 2;
    }
}
