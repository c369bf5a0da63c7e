#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/scene.h"

namespace gb::drive {
namespace {

TEST(DriveOptions, ReadsEveryFlagAndNamesTheFaultyOne) {
    std::string error;
    auto options = parse_options({"--seed", "7", "--size", "1080x1920", "--now", "2025-03-10T12:00:00"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->size, glm::ivec2(1080, 1920));
    EXPECT_EQ(options->now, "2025-03-10T12:00:00");

    struct Case {
        std::vector<std::string> args;
        std::string fault;
    };
    for (const Case& c : std::vector<Case>{{{"--size", "big"}, "--size"}, {{"--seed"}, "missing value"},
                                           {{"--colour", "red"}, "unknown option"}, {{"--seed", "x"}, "--seed"}}) {
        EXPECT_FALSE(parse_options(c.args, error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.fault));
    }
}

struct Failing : Component {
    void update() override { throw std::runtime_error("broken"); }
};

TEST(Driver, RepliesOkPerCommandAndFailsTheRunOnAnyCallbackError) {
    Driver driver({});
    EXPECT_EQ(driver.execute("wait 0.1")["ok"], true);
    EXPECT_EQ(driver.execute("until scene nowhere 0.1")["ok"], false);
    auto bad = driver.execute("press ten 20");
    EXPECT_EQ(bad["ok"], false);
    EXPECT_THAT(bad["error"].get<std::string>(), ::testing::HasSubstr("not a number"));
    EXPECT_FALSE(driver.all_ok());

    Driver clean({});
    EXPECT_TRUE(clean.all_ok());
    Object::create("broken").add<Failing>();
    EXPECT_EQ(clean.execute("wait 0.05")["ok"], false);
    EXPECT_FALSE(clean.all_ok());
    reset_callback_errors();
}

TEST(Driver, WaitMovesTheClockByWholeStepsAndStatsCountThem) {
    Driver driver({});
    driver.execute("stats");
    driver.execute("wait 0.5");
    auto stats = driver.execute("stats");
    EXPECT_EQ(stats["frames"], 30);
    EXPECT_EQ(stats["callbackErrors"], 0);
}

TEST(Driver, PreferencesTakeJsonAndSurviveIntoTheNextRunOnOneSaveFolder) {
    const auto save = std::filesystem::temp_directory_path() / "glintbay-drive-test-save";
    std::filesystem::remove_all(save);
    {
        Driver driver({.save = save});
        EXPECT_EQ(driver.execute("set coin 50")["ok"], true);
        EXPECT_EQ(driver.execute(R"(set name "Jack \" Sparrow")")["ok"], true);
        driver.execute("set speed 1.5");
        EXPECT_EQ(driver.execute("set broken {")["ok"], false);
        driver.execute("unset speed");
        driver.execute("quit");
    }
    Driver driver({.save = save});
    EXPECT_EQ(driver.execute("get coin")["value"], 50);
    EXPECT_EQ(driver.execute("get name")["value"], "Jack \" Sparrow");
    EXPECT_TRUE(driver.execute("get speed")["value"].is_null());
    std::filesystem::remove_all(save);
}

TEST(Driver, LaunchStartsTheGameAndAShotIsWritten) {
    Driver driver({});
    EXPECT_EQ(driver.execute("launch")["ok"], true);
    EXPECT_NE(driver.execute("screen")["scene"], "");
    const auto file = std::filesystem::temp_directory_path() / "glintbay-drive-test-shot.png";
    EXPECT_EQ(driver.execute("shot " + file.string())["ok"], true);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace gb::drive
