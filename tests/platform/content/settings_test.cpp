/*
 * Checks how settings are merged from the content folder's file, the save folder's file and an
 * overlay, and how they are read by dotted path. Tests must write their files before calling
 * Settings::load, which reads both folders. Reads never fail outright: a missing or mistyped value
 * gives the caller's fallback.
 */
#include "platform/content/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/system/save_folder.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

struct SettingsTest : EngineFixture {
    testing::ScratchFolder built, save;
    SettingsTest() {
        Resources::set_content_folder(built.path());
        SaveFolder::choose(save.path());
    }
};

TEST_F(SettingsTest, SaveFolderFileOverridesMemberByMember) {
    built.write("settings.json", R"({"game_server": {"host": "", "port": 443, "tls": true},
                                     "probe": {"url": ""}, "ratio": 0.5})");
    // Only host is replaced inside game_server; port 443 and tls survive from the other file, and
    // extra, which exists only here, is added.
    save.write("settings.json", R"({"game_server": {"host": "127.0.0.1"}, "extra": {"key": "k"}})");
    Settings::load();
    EXPECT_EQ(Settings::text("game_server.host"), "127.0.0.1");
    EXPECT_EQ(Settings::integer("game_server.port"), 443);
    EXPECT_TRUE(Settings::flag("game_server.tls"));
    EXPECT_EQ(Settings::text("extra.key"), "k");
    EXPECT_DOUBLE_EQ(Settings::number("ratio"), 0.5);
    // An empty string still counts as present, but a path that goes on below a string finds
    // nothing.
    EXPECT_TRUE(Settings::has("probe.url"));
    EXPECT_FALSE(Settings::has("probe.url.deeper"));
    EXPECT_EQ(Settings::text("nowhere.host", "fallback"), "fallback");
    EXPECT_TRUE(logged().empty());
}

TEST_F(SettingsTest, WrongTypeGivesTheFallbackAndOneLine) {
    built.write("settings.json", R"({"game_server": {"port": "443"}})");
    Settings::load();
    EXPECT_EQ(Settings::integer("game_server.port", 80), 80);
    // The same bad read is repeated on purpose: both give 80, but the log must hold a single line
    // for the two.
    EXPECT_EQ(Settings::integer("game_server.port", 80), 80);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0], HasSubstr("game_server.port: a whole number expected"));
}

TEST_F(SettingsTest, MalformedOwnFileIsLeftOutWithOneLineAndTheBuiltOnesStand) {
    built.write("settings.json", R"({"web": {"host": "built"}})");
    // The text breaks off after the host key, so the whole file is dropped and the built host
    // stays in force.
    save.write("settings.json", R"({"web": {"host": )");
    Settings::load();
    EXPECT_EQ(Settings::text("web.host"), "built");
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0], HasSubstr((save / "settings.json").string() + ": malformed JSON"));
}

TEST_F(SettingsTest, OverlaySetsOneMember) {
    built.write("settings.json", R"({"web": {"host": "", "port": 1}})");
    Settings::load();
    EXPECT_TRUE(Settings::overlay(R"({"web": {"host": "localhost"}})", "test"));
    EXPECT_EQ(Settings::text("web.host"), "localhost");
    EXPECT_EQ(Settings::integer("web.port"), 1);
    // An overlay must be an object at its root; an array is refused with false.
    EXPECT_FALSE(Settings::overlay("[1]", "test"));
}

}  // namespace
}  // namespace gb
