#include "data/display_variables.h"

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "data/saved_forms.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

using namespace std::chrono_literals;

struct LivesCounter : testing::PlayerFixture {
    Object& root = Object::create("lives");
    Text& count = Object::create("count", &root).add<Text>();
    Text& timer = Object::create("timer", &root).add<Text>();
    DisplayVariables* display = nullptr;

    // The counter as the map makes it, after the player was away since DateOfExit.
    void open(int lives, std::optional<std::chrono::seconds> away_for, float timer_left = 0) {
        VariableSystem::Heart(lives);
        VariableSystem::RestLifeTimer = timer_left;
        if (away_for) VariableSystem::DateOfExit = saved::DateText(VariableSystem::GetNow() - *away_for);
        display = &root.add<DisplayVariables>();
        display->txtCountHeart = count;
        display->txtTimerHeart = timer;
        frame();
    }
};

TEST_F(LivesCounter, TimeAwayFillsEveryLifeOrTakesOneOffTheCountdown) {
    struct Case {
        int lives;
        std::chrono::seconds away;
        int lives_after;
    };
    // Three lives missing: 2700 seconds would fill them all.
    for (const Case c : {Case{2, 2000s, 3}, Case{2, 2800s, 5}, Case{2, 10s, 2}}) {
        open(c.lives, c.away);
        EXPECT_EQ(VariableSystem::Heart(), c.lives_after) << c.away.count();
        frame();  // the count shows at the start of a frame
        EXPECT_EQ(count.text(), std::to_string(c.lives_after));
        root.remove(*display);
        frame();
    }
}

TEST_F(LivesCounter, ALifeReturnsEvery900SecondsOfPlayAndTheLabelCountsDown) {
    open(3, std::nullopt);
    run(0.9f);  // with the first frame's, just under a second
    EXPECT_EQ(timer.text(), "14:59");
    EXPECT_EQ(VariableSystem::Heart(), 3);
    run(899.0f);
    EXPECT_EQ(VariableSystem::Heart(), 4);
    EXPECT_NEAR(VariableSystem::RestLifeTimer, 900, 2);
}

TEST_F(LivesCounter, FullLivesShowTheFullText) {
    Object::create("texts").add<LocalizationManager>();
    LocalizationManager::instance = Object::find("texts")->get<LocalizationManager>();
    open(5, std::nullopt);
    EXPECT_EQ(timer.text(), unicode::upper(LocalizationManager::instance->GetLocalizedValue(Key::Full)));
}

// A player who sits on the map with full lives for an hour and then spends one must not get it back at once.
TEST_F(LivesCounter, TimeSpentWithFullLivesDoesNotCountTowardsTheNextLife) {
    open(5, 3600s);
    away(3600s);
    frame();
    VariableSystem::SpendHeart(1);
    display->set_enabled(false);
    display->set_enabled(true);  // the passed-time check runs again
    frame();
    EXPECT_EQ(VariableSystem::Heart(), 4);
    EXPECT_NEAR(VariableSystem::RestLifeTimer, 900, 1);
}

// Coming back twice after short absences counts each absence once.
TEST_F(LivesCounter, ACountedAbsenceIsNotCountedAgain) {
    open(3, 600s, 900);
    EXPECT_NEAR(VariableSystem::RestLifeTimer, 300, 1);
    display->set_enabled(false);
    display->set_enabled(true);
    frame();
    EXPECT_EQ(VariableSystem::Heart(), 3);
    EXPECT_NEAR(VariableSystem::RestLifeTimer, 300, 1);
}

TEST_F(LivesCounter, AnExitDateAheadOfTheClockCountsAsNoTimeAway) {
    VariableSystem::DateOfExit = saved::DateText(VariableSystem::GetNow() + 1h);
    open(2, std::nullopt, 300);
    EXPECT_NEAR(VariableSystem::RestLifeTimer, 300, 1);
}

TEST_F(LivesCounter, AnUnreadableExitDateCountsAsNoTimeAway) {
    VariableSystem::DateOfExit = "31.12.2024 23:59:59";  // another culture's text
    open(2, std::nullopt);
    EXPECT_EQ(VariableSystem::Heart(), 2);
    EXPECT_NEAR(VariableSystem::RestLifeTimer, 900, 1);
    EXPECT_TRUE(culture::parse_date_time(VariableSystem::DateOfExit));
}

}  // namespace
}  // namespace gb
