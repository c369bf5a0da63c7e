#pragma once
// Level file texts for tests: properties by name, and tiles in reading order.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace gb::testing {

// A temporary folder of this process alone, so that tests run side by side do not share files.
inline std::filesystem::path own_folder(std::string_view name) {
    return std::filesystem::temp_directory_path() / fmt::format("glintbay-{}-{}", name, getpid());
}

struct LevelFile {
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::string> tiles;  // gid texts, in reading order

    LevelFile& set(std::string name, std::string value) {
        properties.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    // A playable level of `moves` moves and `targets` cats, with easy stars and an empty booster bar.
    static LevelFile playable(int moves, int targets) {
        LevelFile level;
        level.set("TG", std::to_string(targets)).set("LMT", std::to_string(moves));
        level.set("STAR1", "100").set("STAR2", "2000").set("STAR3", "4000");
        for (int slot = 1; slot <= 4; ++slot) level.set("BOOST_" + std::to_string(slot), "-1");
        return level;
    }
    // One row of red, blue and green in turn around a red cat: no shot finds two of its colour to join, so shots
    // land beside the row and seldom pop.
    static LevelFile unmatched_row(int moves) {
        LevelFile level = playable(moves, 1);
        constexpr int kRed = 3, kBlue = 1, kGreen = 2, kRedCat = 9;
        constexpr int kColours[3] = {kRed, kBlue, kGreen};
        for (int column = 0; column < 12; ++column) level.tile(0, column, column == 6 ? kRedCat : kColours[column % 3]);
        return level;
    }
    // Writes this as level `number` of a content folder of its own, named `name`, and returns the folder.
    std::filesystem::path write_alone(std::string_view name, int number) const {
        const auto folder = own_folder(name);
        std::filesystem::create_directories(folder / "Levels");
        std::ofstream(folder / "Levels" / (std::to_string(number) + ".xml")) << text();
        return folder;
    }
    // Sets the tile at (row, column), padding with empty tiles up to it.
    LevelFile& tile(int row, int column, int gid) {
        const size_t index = static_cast<size_t>(row * 12 + column);
        if (tiles.size() <= index) tiles.resize(index + 1, "0");
        tiles[index] = std::to_string(gid);
        return *this;
    }
    std::string text() const {
        std::string xml = "<map><properties>";
        for (const auto& [name, value] : properties)
            xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
        xml += "</properties><layer><data>";
        for (const auto& gid : tiles) xml += fmt::format(R"(<tile gid="{}"/>)", gid);
        return xml + "</data></layer></map>";
    }
};

}  // namespace gb::testing
