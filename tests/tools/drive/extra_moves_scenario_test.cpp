// The extra-moves offer over a level whose moves ran out, on every screen shape: each of its buttons lies whole on
// the screen (on long phones the screens canvas scales up, and a wider offer pushed its close button off the edge).

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "platform/content/resources.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

constexpr int kLevel = 30;

// The shipped level with two moves, so that two shots that match nothing run it out.
std::filesystem::path short_level() {
    auto folder = gb::testing::own_folder("extra-moves");
    std::filesystem::create_directories(folder / "Levels");
    const auto file = std::to_string(kLevel) + ".xml";
    const auto shipped = Resources::read_file(Resources::default_content_folder() / "Levels" / file).value();
    std::ofstream(folder / "Levels" / file) << with_moves(shipped, 2);
    return folder;
}

struct ExtraMovesOffer : ::testing::TestWithParam<glm::ivec2> {
    Driver driver{Options{.content = short_level(), .size = GetParam()}};
    nlohmann::json ok(std::string_view line) { return expect_ok(driver, line); }
};

TEST_P(ExtraMovesOffer, ShowsEveryButtonWholeOnTheScreen) {
    const glm::ivec2 size = GetParam();
    ok("set LauchedPolicy 1");
    ok("set RateGame 1");
    ok("level " + std::to_string(kLevel));
    ok("until state Playing 30");
    ok("wait 2");
    for (int shot = 0; shot < 2; ++shot) {
        ok("shoot -2.5 1");  // into the green at the left, which the loaded bubble does not match
        ok("wait 4");
    }
    ok("until form PreGameOver 10");
    ok("wait 1.5");  // the offer has come to rest
    const auto screen = ok("screen");
    int seen = 0;
    for (const auto& b : screen["buttons"]) {
        const std::string name = b["name"];
        if (!name.starts_with("PreGameOver/")) continue;
        ++seen;
        const float x = b["x"], y = b["y"], w = b["w"], h = b["h"];
        EXPECT_GE(x - w / 2, 0) << name << " at " << size.x << "x" << size.y;
        EXPECT_LE(x + w / 2, size.x) << name << " at " << size.x << "x" << size.y;
        EXPECT_GE(y - h / 2, 0) << name << " at " << size.x << "x" << size.y;
        EXPECT_LE(y + h / 2, size.y) << name << " at " << size.x << "x" << size.y;
    }
    EXPECT_GE(seen, 5) << "three offers, give up and close";
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ExtraMovesOffer,
                         ::testing::Values(glm::ivec2{720, 960}, glm::ivec2{720, 1280}, glm::ivec2{720, 1680}));

}  // namespace
}  // namespace gb::drive
