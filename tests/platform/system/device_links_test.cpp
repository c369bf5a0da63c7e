/*
 * Covers the device identifier and facts, the region taken from a locale, and the opening of links
 * through an external program. Files go to scratch folders, so the identifier and the opener's
 * record never touch a real save folder. Device facts, the save folder and the link opener are
 * shared by the whole process; the facts and the opener are put back after use. For links, a small
 * script stands as the opener and writes down the arguments it was given.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/device.h"
#include "platform/system/links.h"
#include "platform/system/save_folder.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(Device, TheIdentifierIsMadeOnceAndKept) {
    testing::ScratchFolder folder;
    const std::string id = Device::unique_id_in(folder.path());
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::unique_id_in(folder.path()), id);

    testing::ScratchFolder other;
    EXPECT_NE(Device::unique_id_in(other.path()), id);

    // Content that is not 32 lower case hex digits is replaced by a new identifier, which must
    // then be stored in its turn, as the second read shows.
    folder.write("device-id", "garbage\n");
    const std::string replaced = Device::unique_id_in(folder.path());
    EXPECT_THAT(replaced, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::unique_id_in(folder.path()), replaced);
}

TEST(Device, FactsAreFoundAndCanBeSet) {
    testing::ScratchFolder save;
    // Must come before detect(), whose identifier is compared below with the one kept in this
    // folder.
    SaveFolder::choose(save.path());
    const DeviceFacts found = Device::detect();
    EXPECT_EQ(found.app_id, "com.velmora.glintbay");
    EXPECT_EQ(found.app_version, "1.4");
    EXPECT_EQ(found.unique_id, Device::unique_id_in(save.path()));
    EXPECT_EQ(found.region.size(), 2u);
    EXPECT_FALSE(found.time_zone.empty());
    EXPECT_FALSE(found.model.empty());
    EXPECT_GT(found.memory_mb, 0);

    DeviceFacts chosen = found;
    chosen.region = "VN";
    Device::set_facts(chosen);
    EXPECT_EQ(Device::facts().region, "VN");
    // The facts outlive this test, so the detected ones are set again.
    Device::set_facts(found);
}

struct LinksTest : EngineFixture {
    testing::ScratchFolder folder;
    // Declared after the folder because members are initialised in that order and this path is
    // built from it.
    std::filesystem::path received = folder / "received";
    LinksTest() {
        // Records its arguments, one a line, as an opener that takes everything literally would see them.
        const auto recorder = folder.write("opener", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                                         received.string() + ".part\"\nmv \"" + received.string() +
                                                         ".part\" \"" + received.string() + "\"\n");
        // The script is started as a program of its own, so it needs the execute permission.
        std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
        Links::set_opener(recorder.string());
    }
    // This body runs before the folder member is destroyed, so the opener never points at a script
    // that is already gone.
    ~LinksTest() override { Links::set_opener("xdg-open"); }

    // Polls for up to 500 x 10 ms, about five seconds. The script writes a .part file and renames
    // it when done, so once the name exists the content is complete. If it never appears, the
    // stream fails to open and the result is an empty string.
    std::string wait_for_opener() {
        for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(received);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(LinksTest, AllowedLinksReachTheOpenerAsOneArgument) {
    const std::string link = "https://example.org/a?b=$(touch%20x)&c='d';e";
    EXPECT_TRUE(Links::open(link));
    // The script prints one line per argument, so a single line equal to the link proves that
    // nothing split or expanded it.
    EXPECT_EQ(wait_for_opener(), link + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST_F(LinksTest, OtherSchemesAndBlanksAreRefusedAndLogged) {
    for (auto link : {"HTTP://example.org/", "mailto:help@example.org"}) EXPECT_TRUE(Links::allowed(link)) << link;
    for (auto link : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/ -x", "https://a\nb",
                      "market://details?id=x", "https://", "", "httpsx://a"}) {
        EXPECT_FALSE(Links::allowed(link)) << link;
    }
    EXPECT_FALSE(Links::open("file:///etc/passwd"));
    ASSERT_FALSE(logged().empty());
    EXPECT_THAT(logged().back(), HasSubstr("link refused"));
    // Gives an opener started by mistake time to leave its record before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(received));
}

TEST(DeviceRegion, ComesFromTheLocalesTerritory) {
    struct Case {
        const char* locale;
        const char* region;
    };
    // A locale without a territory, like "vi" or the empty one, falls back to US.
    for (const Case& c :
         {Case{"pt_BR", "BR"}, Case{"ja_JP", "JP"}, Case{"vi", "US"}, Case{"en_us", "US"}, Case{"", "US"}})
        EXPECT_EQ(region_of(c.locale), c.region) << c.locale;
}

}  // namespace
}  // namespace gb
