// A level's pause and quit screens take no press while they move out: a press on Quit, Home or Replay just after
// Resume would start a scene load on the form and die with it, under the load's invisible cover.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace gb::robust {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> to_form;  // from the running level to the form
    const char* close;                 // the button that closes it
    const char* late;                  // the button pressed while it closes
};

const Case kCases[] = {
    {"QuitAfterResume",
     {"tap GamePlay/pause", "wait 1", "tap FormPause/home", "wait 1"},
     "FormQuit/resume",
     "FormQuit/quit"},
    {"HomeAfterResume", {"tap GamePlay/pause", "wait 1"}, "FormPause/resume", "FormPause/home"},
    {"ReplayAfterClose", {"tap GamePlay/pause", "wait 1"}, "FormPause/close", "FormPause/replay"},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct ClosingForms : ::testing::TestWithParam<Case> {};

nlohmann::json ok(drive::Driver& driver, const std::string& line) {
    auto reply = driver.execute(line);
    EXPECT_EQ(reply["ok"], true) << line << ": " << reply.dump();
    return reply;
}

nlohmann::json button(const nlohmann::json& screen, const std::string& name) {
    for (const auto& b : screen["buttons"])
        if (b["name"] == name) return b;
    return nullptr;
}

TEST_P(ClosingForms, APressWhileTheFormMovesOutLeavesTheLevelPlayable) {
    drive::Driver driver({});
    for (const char* line :
         {"set LauchedPolicy 1", "set RateGame 1", "launch", "level 30", "wait 6", "shoot 0 3", "wait 4"})
        ok(driver, line);
    for (const auto& line : GetParam().to_form) ok(driver, line);
    const auto late = button(ok(driver, "screen"), GetParam().late);
    ASSERT_FALSE(late.is_null()) << GetParam().late;
    ok(driver, std::string("tap ") + GetParam().close);
    ok(driver, "tap " + std::to_string(late["x"].get<float>()) + " " + std::to_string(late["y"].get<float>()));
    ok(driver, "wait 5");
    EXPECT_FALSE(button(ok(driver, "screen"), "GamePlay/pause").is_null());
    EXPECT_EQ(ok(driver, "board")["state"], "Playing");
    EXPECT_TRUE(driver.all_ok());
}

INSTANTIATE_TEST_SUITE_P(LevelScreens, ClosingForms, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::robust
