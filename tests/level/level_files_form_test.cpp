// Every level file is also a map that the level editor opens: a hexagonal map whose odd rows are shifted as the
// board's, one board row a line, no empty rows at the end, every property typed and named once, and the one tileset
// beside the files naming every bubble kind in gid order.

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "bubble/ball_color.h"
#include "platform/content/resources.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

std::vector<std::string> every_level_name() {
    std::vector<std::string> names;
    for (int n = 1; n <= 1210; ++n) names.push_back(std::to_string(n));
    for (auto [game, variants] : {std::pair{"Rainbow", 4}, {"GodSea", 3}, {"Telescope", 3}, {"SuperSwap", 3}})
        for (int v = 1; v <= variants; ++v) names.push_back(game + std::to_string(v));
    return names;
}

// The type that the editor shows a property as: the type that the game reads its value as.
std::string_view type_of_property(std::string_view name) {
    if (name.starts_with("item_") || name.starts_with("prob_")) return "float";
    if (name == "idea") return "string";
    return "int";
}

// What is wrong with one file as an editor map.
std::vector<std::string> map_faults(const std::string& text) {
    std::vector<std::string> found;
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return {"not XML"};
    const pugi::xml_node map = doc.child("map");
    if (!map) return {"no map element"};
    const auto expect = [&](const char* name, std::string_view value) {
        if (std::string_view(map.attribute(name).as_string()) != value)
            found.push_back(fmt::format("{} is \"{}\", not \"{}\"", name, map.attribute(name).as_string(), value));
    };
    expect("orientation", "hexagonal");
    expect("staggeraxis", "y");
    expect("staggerindex", "odd");
    expect("width", "12");
    if (std::string_view(map.child("tileset").attribute("source").as_string()) != "bubbles.tsx")
        found.push_back("not the bubbles tileset");
    std::set<std::string_view> named;
    for (const pugi::xml_node p : map.child("properties").children("property")) {
        const std::string_view type = p.attribute("type").as_string(), name = p.attribute("name").as_string();
        if (type != type_of_property(name))
            found.push_back(
                fmt::format("property {} is of type \"{}\", not \"{}\"", name, type, type_of_property(name)));
        // The game takes the last of two, the tools the first: a level would play other than it was tuned.
        if (!named.insert(name).second) found.push_back(fmt::format("property {} is named twice", name));
    }

    const pugi::xml_node data = map.child("layer").child("data");
    const int rows = map.attribute("height").as_int();
    if (data.child("tile") != doc.select_node("//tile").node()) found.push_back("tiles outside the board layer");
    // One board row a line: the lines of the file between the layer's data tags.
    const size_t begin = text.find("<data>"), end = text.find("</data>");
    std::istringstream raw(text.substr(begin, end - begin));
    std::string line;
    std::getline(raw, line);  // the <data> line
    int row = 0;
    bool last_empty = false;
    while (std::getline(raw, line)) {
        if (line.find("<tile") == std::string::npos) continue;
        int count = 0, bubbles = 0;
        for (size_t at = line.find("<tile"); at != std::string::npos; at = line.find("<tile", at + 1)) {
            ++count;
            bubbles += line.compare(at, 14, R"(<tile gid="0"/)") != 0;
        }
        if (count != 12) found.push_back(fmt::format("row {} has {} tiles on its line", row, count));
        last_empty = bubbles == 0;
        ++row;
    }
    if (row != rows) found.push_back(fmt::format("{} rows for a height of {}", row, rows));
    if (last_empty) found.push_back("ends with an empty row");
    return found;
}

struct LevelFilesForm : EngineFixture {};

TEST_F(LevelFilesForm, EveryLevelIsAnEditorMap) {
    std::vector<std::string> found;
    for (const std::string& name : every_level_name()) {
        const auto text = Resources::text("Levels/" + name);
        if (!text) continue;  // the rules of play report a missing file
        for (const std::string& fault : map_faults(*text)) found.push_back(fmt::format("{}: {}", name, fault));
    }
    EXPECT_TRUE(found.empty()) << found.size() << " faults, the first: " << found.front();
    for (size_t i = 0; i < std::min<size_t>(found.size(), 20); ++i) ADD_FAILURE() << found[i];
}

TEST_F(LevelFilesForm, TheTilesetNamesEveryKindAtItsGid) {
    const auto text = Resources::read_file(Resources::content_folder() / "Levels" / "bubbles.tsx");
    ASSERT_TRUE(text);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text->c_str()));
    const pugi::xml_node tileset = doc.child("tileset");
    EXPECT_EQ(tileset.attribute("tilecount").as_int(), kBallKinds);
    const std::string picture = tileset.child("image").attribute("source").as_string();
    EXPECT_TRUE(std::filesystem::exists(Resources::content_folder() / "Levels" / picture)) << picture;
    int kind = 0;
    for (const pugi::xml_node tile : tileset.children("tile")) {
        ++kind;
        EXPECT_EQ(tile.attribute("id").as_int(), kind - 1);
        EXPECT_EQ(tile.attribute("type").as_string(), BallColorName(static_cast<BallColor>(kind))) << "kind " << kind;
    }
    EXPECT_EQ(kind, kBallKinds);
}

// The checks above, each shown to catch its fault on a small map.
TEST_F(LevelFilesForm, TheChecksCatchBrokenMaps) {
    const auto map = [](std::string rows, std::string height = "2", std::string stagger = "odd") {
        return fmt::format(R"(<map orientation="hexagonal" staggeraxis="y" staggerindex="{}" width="12" height="{}">
 <properties><property name="TG" type="int" value="1"/></properties>
 <tileset firstgid="1" source="bubbles.tsx"/>
 <layer><data>
{}</data></layer>
</map>)",
                           stagger, height, rows);
    };
    const auto row = [](int first) {
        std::string line = fmt::format(R"(<tile gid="{}"/>)", first);
        for (int c = 1; c < 12; ++c) line += R"(<tile gid="0"/>)";
        return line + "\n";
    };
    EXPECT_TRUE(map_faults(map(row(1) + row(2))).empty());
    std::string untyped = map(row(1) + row(2));
    untyped.replace(untyped.find(R"(type="int")"), 10, R"(type="float")");
    EXPECT_EQ(map_faults(untyped).size(), 1u);  // a count that the editor would let a designer set to 1.5
    std::string twice = map(row(1) + row(2));
    twice.replace(twice.find("</properties>"), 0, R"(<property name="TG" type="int" value="3"/>)");
    EXPECT_EQ(map_faults(twice).size(), 1u);
    EXPECT_EQ(map_faults(map(row(1) + row(2), "2", "even")).size(), 1u);
    EXPECT_EQ(map_faults(map(row(1) + row(0), "2")).size(), 1u);           // a trailing empty row
    EXPECT_EQ(map_faults(map(row(1) + row(2) + row(3), "2")).size(), 1u);  // more rows than the height
    EXPECT_EQ(map_faults(map(R"(<tile gid="1"/>)"
                             "\n" +
                             row(2)))
                  .size(),
              1u);  // a short line
}

}  // namespace
}  // namespace gb
