/*
 * Each test runs a Driver in its own process, feeds it text commands through execute and checks
 * the JSON that comes back. Where a test needs a scene or network traffic, it creates objects or
 * sends requests directly, and the driver sees them because they share that process. Click counts,
 * local HTTP handlers and callback errors therefore live outside any one driver, and the tests
 * that touch them reset them.
 */
#include "drive/driver.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/net/http.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb::drive {
namespace {

// A bad argument list yields an empty result and a message in the error string. All the faulty
// cases share that one string, so each has to overwrite the message left by the case before it.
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
    for (const Case& c : std::vector<Case>{{{"--size", "big"}, "--size"},
                                           {{"--seed"}, "missing value"},
                                           {{"--colour", "red"}, "unknown option"},
                                           {{"--seed", "x"}, "--seed"}}) {
        EXPECT_FALSE(parse_options(c.args, error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.fault));
    }
}

// Throws on every frame it is updated, to stand for game code that fails while a command is
// running.
struct Failing : Component {
    void update() override { throw std::runtime_error("broken"); }
};

// A failed command marks its driver for good, while a second driver starts unmarked. An exception
// thrown inside a component fails the wait during which it happened, even though the command
// itself was well formed.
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
    // The errors are recorded outside the driver, so they are cleared here instead of being left
    // for later tests.
    reset_callback_errors();
}

TEST(Driver, RefusesCommandsThatWouldHangCorruptOrCrashIt) {
    Driver driver({});
    // Comparisons with nan are false, so a loop running up to such a time might never end, and
    // 1e30 seconds would never be stepped through. 3000000000 is above the 32-bit limit of
    // 2147483647, and 3.5e38 is above the largest float, about 3.4e38. The last two lines lack
    // arguments.
    for (const char* line : {"wait nan", "wait inf", "wait 1e30", "until scene x nan", "clock 1e30", "away -1",
                             "set big 3000000000", "set huge 3.5e38", "tap 1e30 1e30", "press 1", "set"})
        EXPECT_EQ(driver.execute(line)["ok"], false) << line;
    // A line that is no valid UTF-8 still gives a line of JSON.
    EXPECT_THAT(to_line(driver.execute("foo\xff")), ::testing::HasSubstr("\"ok\":false"));
}

TEST(Driver, WaitMovesTheClockByWholeStepsAndStatsCountThem) {
    Driver driver({});
    driver.execute("stats");
    driver.execute("wait 0.5");
    auto stats = driver.execute("stats");
    // Half a second in 30 frames means that each step is 1/60 s.
    EXPECT_EQ(stats["frames"], 30);
    EXPECT_EQ(stats["callbackErrors"], 0);
}

TEST(Driver, PreferencesTakeJsonAndSurviveIntoTheNextRunOnOneSaveFolder) {
    // The process id keeps runs going on at the same time out of each other's folder; the removal
    // below clears what an earlier run with the same id may have left.
    const auto save = std::filesystem::temp_directory_path() / ("glintbay-drive-test-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(save);
    {
        // The inner scope ends the first driver before the second opens the folder, so the values
        // read later must come from the save.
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
    // A removed preference reads as null.
    EXPECT_TRUE(driver.execute("get speed")["value"].is_null());
    std::filesystem::remove_all(save);
}

TEST(Driver, LaunchStartsTheGameAndAShotIsWritten) {
    Driver driver({});
    EXPECT_EQ(driver.execute("launch")["ok"], true);
    EXPECT_NE(driver.execute("screen")["scene"], "");
    const auto file =
        std::filesystem::temp_directory_path() / ("glintbay-drive-test-shot-" + std::to_string(getpid()) + ".png");
    EXPECT_EQ(driver.execute("shot " + file.string())["ok"], true);
    // The size check rules out an empty or cut-off image.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

TEST(Driver, SentListsEachRequestOnce) {
    Driver driver({});
    // The name matches the host of the URL below, so the request is answered inside the process
    // and needs no network.
    Http::serve_locally("game", [](const HttpRequest&) { return HttpReply{.status = 200, .text = "{}"}; });
    Http::send({.method = "PUT", .url = "https://game/user", .headers = {{"access-key", "k"}}, .body = "{\"a\":1}"});
    driver.execute("wait 0.1");
    auto sent = driver.execute("sent");
    ASSERT_EQ(sent["requests"].size(), 1u);
    EXPECT_EQ(sent["requests"][0]["method"], "PUT");
    EXPECT_EQ(sent["requests"][0]["headers"]["access-key"], "k");
    EXPECT_EQ(sent["requests"][0]["body"], "{\"a\":1}");
    // Asking for the list also empties it.
    EXPECT_EQ(driver.execute("sent")["requests"].size(), 0u);
    Http::reset();
}

TEST(Driver, SentKeepsTheLatestRequestsOfALongRunThatNeverAsks) {
    Driver driver({});
    Http::serve_locally("game", [](const HttpRequest&) { return HttpReply{.status = 200, .text = "{}"}; });
    // Three more than are kept: requests 0, 1 and 2 drop out, and the oldest one left is number 3.
    // No frame is run between sending and asking, so a request is listed once it is sent, without
    // waiting for its reply.
    const size_t sent_in_all = Driver::kSentKept + 3;
    for (size_t i = 0; i < sent_in_all; ++i) Http::send({.url = "https://game/" + std::to_string(i)});
    const auto sent = driver.execute("sent")["requests"];
    ASSERT_EQ(sent.size(), Driver::kSentKept);
    EXPECT_EQ(sent.front()["url"], "https://game/3");
    EXPECT_EQ(sent.back()["url"], "https://game/" + std::to_string(sent_in_all - 1));
    Http::reset();
}

int g_clicks = 0;

// A canvas with an OK button near the top and a cover that hides the bottom half of the screen.
void build_taps_scene(bool covered) {
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    canvas.add<Raycaster>();
    Object& ok = Object::create("OK", &canvas);
    // The offset is taken from the centre with y upwards: 300 puts the button in the open upper
    // half, -300 puts it under the cover.
    ok.add<RectTransform>(RectSpec{.position = {0, covered ? -300.0f : 300.0f}, .size = {240, 100}});
    ok.add<Image>();
    Button& button = ok.add<Button>();
    // Commands and the screen list use this role, not the object's name.
    button.role = "Popup/ok";
    button.on_click.add([] { ++g_clicks; });
    Object& label = Object::create("Label", &ok);
    label.add<RectTransform>(RectSpec::stretch());
    label.add<Text>().set_text("OK");
    // Created after the button, the cover lies above it. Its clear colour hides nothing from view,
    // yet it still takes the taps.
    Object& cover = Object::create("Cover", &canvas);
    cover.add<RectTransform>(RectSpec{.anchor_min = {0, 0}, .anchor_max = {1, 0.5f}, .size = {0, 0}});
    cover.add<Image>().set_color(Color::clear());
}

TEST(Driver, TapReachesOnlyButtonsAPlayerCouldTap) {
    Driver driver({});
    build_taps_scene(false);
    driver.execute("wait 0.1");
    auto screen = driver.execute("screen");
    ASSERT_EQ(screen["buttons"].size(), 1u);
    EXPECT_EQ(screen["buttons"][0]["name"], "Popup/ok");
    EXPECT_EQ(screen["buttons"][0]["text"], "OK");
    g_clicks = 0;
    EXPECT_EQ(driver.execute("tap Popup/ok")["ok"], true);
    EXPECT_EQ(g_clicks, 1);
    EXPECT_EQ(driver.execute("tap Popup/nothing")["ok"], false);
}

TEST(Driver, ACoveredButtonCannotBeTapped) {
    Driver driver({});
    build_taps_scene(true);
    driver.execute("wait 0.1");
    EXPECT_EQ(driver.execute("screen")["buttons"].size(), 0u);
    EXPECT_EQ(driver.execute("tap Popup/ok")["ok"], false);
    g_clicks = 0;
    // A tap by position skips the lookup by name, so this tests the cover itself. On a 720 by 1280
    // screen the centre is 360, 640, and a button 300 below it lies at 360, 940.
    driver.execute("tap 360 940");
    EXPECT_EQ(g_clicks, 0);
}

}  // namespace
}  // namespace gb::drive
