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

}  // namespace
}  // namespace gb::drive
