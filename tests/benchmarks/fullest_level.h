// The fullest board, shared by the level's benchmarks: 90 full rows of one colour, as level 30 (which has no
// tutorial to hold the first shot). The intro scrolls through all of them, and one shot that matches clears it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

namespace gb::bench {

// Writes the board into a fresh content folder of its own, named after the benchmark, and returns the folder.
inline std::filesystem::path write_fullest_level(std::string_view benchmark) {
    constexpr int kRows = 90;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("glintbay-{}-{}", benchmark, getpid());
    std::filesystem::create_directories(folder / "Levels");
    std::string xml = fmt::format(R"(<level name="1" columns="12" rows="{}"><properties>)", kRows);
    for (auto [name, value] : {std::pair{"LMT", "30"},
                               {"TG", "1"},
                               {"FirstColor", "3"},
                               {"STAR1", "100"},
                               {"STAR2", "200"},
                               {"STAR3", "300"},
                               {"prob_red", "1"}})
        xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    xml += "</properties><board>";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 12; ++c) xml += fmt::format(R"(<tile gid="{}"/>)", r % 2 && c == 11 ? 0 : (r == 0 ? 9 : 3));
    std::ofstream(folder / "Levels" / "30.xml") << xml << "</board></level>";
    return folder;
}

}  // namespace gb::bench
