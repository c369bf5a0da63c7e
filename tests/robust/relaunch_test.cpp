// A run that ends in a process that goes on leaves nothing behind that the next run would add to: the random player
// relaunches hundreds of times in one process, and what one driver kept past its end piled up in the heap between
// launches.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../level/level_file.h"
#include "drive/driver.h"
#include "net/torvo.h"
#include "platform/net/http.h"
#include "platform/ui/font.h"
#include "sandbox/logged_services.h"

namespace gb::robust {
namespace {

// A start in Korean, a look at the screen (which lays out its texts, opening the fallback face for Hangul) and a
// while on the menu, which logs events and schedules the reminders.
void play_a_little(const std::filesystem::path& save, uint64_t seed) {
    drive::Driver driver({.save = save, .seed = seed, .locale = "ko_KR"});
    for (const char* line : {"launch", "screen", "wait 5", "screen"})
        ASSERT_EQ(driver.execute(line)["ok"], true) << line;
    ASSERT_EQ(Fonts::open_faces(), 2);
    ASSERT_TRUE(Http::serves_locally(std::string(Torvo::kLocalHost)));
}

TEST(Relaunch, ARunEndsWithItsStandInsAndItsFontFaces) {
    const auto save = gb::testing::own_folder("relaunch");
    std::filesystem::remove_all(save);
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        play_a_little(save, seed);
        // Untaken events and notifications, read by the next driver's `sent` as its own, added up run after run.
        const sandbox::Outbox left = sandbox::take_outbox();
        EXPECT_TRUE(left.events.empty()) << left.events.size() << " events";
        EXPECT_TRUE(left.notifications.empty()) << left.notifications.size() << " notifications";
        // The faces, a few megabytes each with the fallback, and every character, glyph and pair they measured.
        EXPECT_EQ(Fonts::open_faces(), 0);
        // The game server stand-in with its records, kept until the next run served its own.
        EXPECT_FALSE(Http::serves_locally(std::string(Torvo::kLocalHost)));
        EXPECT_EQ(Http::pending(), 0u);
    }
    std::filesystem::remove_all(save);
}

}  // namespace
}  // namespace gb::robust
