// The map's unlimited lives, the VIP grant and the arrival's tests of the story and the race.

#include "map/map_controller.h"

#include <gtest/gtest.h>

#include "boosters/talks/partner_conversation.h"
#include "boosters/views/conversation_view.h"
#include "data/key_data.h"
#include "data/player_fixture.h"
#include "data/saved_forms.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"

namespace gb {
namespace {

// A map controller is driven on a bare object, with two plain objects for the hearts and the
// unlimited-lives display and one text for the countdown. For unlimited lives, a saved end date
// goes in, the check turns it into seconds left, and those set the shared flag and which of the
// two objects is active. The other tests put the player's progress into the same shared state,
// call one step of the map's arrival or of a tap, and read its answer or the popup it opened.
// Views are built only in the tests that need them.
struct MapServices : testing::PlayerFixture {
    Object& object = Object::create("Map");
    MapController& map = object.add<MapController>();
    Object& hearts = Object::create("Hearts");
    Object& unlimited = Object::create("Unlimited");

    MapServices() {
        VariableSystem::Start();
        map.lifeNormal = Ref<Object>(hearts);
        map.lifeUnlimitTime = Ref<Object>(unlimited);
        map.txtUnlimitTime = Ref<Text>(Object::create("Text", &unlimited).add<Text>());
        // The tests begin with the hearts showing and the countdown hidden, so a swap shows up in
        // both objects.
        unlimited.set_active(false);
    }
    // Writes the end of the period relative to the game's own clock; a negative span gives a
    // period that is already over.
    static void end_in(std::chrono::seconds span) {
        saved::SetDate(KeyData::keyUnlimitedTime, VariableSystem::GetNow() + span);
    }
};

TEST_F(MapServices, ARunningPeriodFreesLivesAndSwapsTheHeartsForTheCountdown) {
    end_in(std::chrono::hours(1));
    away(std::chrono::seconds(100));
    map.CheckUnlimitTime();
    // The time left comes from the saved end and the present time: 3600 s were saved and 100 s
    // have gone by, which leaves 3500.
    EXPECT_FLOAT_EQ(map.countdowntime, 3500);
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    EXPECT_FALSE(hearts.active_self());
    EXPECT_TRUE(unlimited.active_self());
}

TEST_F(MapServices, AnEndedMissingOrUnreadablePeriodLeavesLivesCounted) {
    // Each begins with the flag left on by a period that ended during a level.
    for (const char* saved : {"past", "missing", "not a date"}) {
        VariableSystem::isLimitedTime = true;
        // The string_view makes this compare the characters; two plain char pointers would compare
        // addresses.
        if (std::string_view(saved) == "past")
            end_in(-std::chrono::seconds(5));
        else if (std::string_view(saved) == "missing")
            Prefs::erase(KeyData::keyUnlimitedTime);
        else
            Prefs::set_text(KeyData::keyUnlimitedTime, saved);
        map.CheckUnlimitTime();
        EXPECT_FALSE(VariableSystem::isLimitedTime) << saved;
        EXPECT_LE(map.countdowntime, 0) << saved;
        EXPECT_TRUE(hearts.active_self()) << saved;
        // The check leaves a readable date behind in all three cases, so a missing or unreadable
        // entry has been replaced.
        EXPECT_TRUE(saved::GetDate(KeyData::keyUnlimitedTime)) << saved;
    }
}

TEST_F(MapServices, TheCountdownReadsHoursUnderADayAndDaysFromOne) {
    struct Case {
        float left;
        const char* text;
    };
    // Fractions of a second are dropped: 86399.5 is half a second short of a day and reads
    // 23:59:59. From 86400 on, whole days come first: 90061.5 is 86400 + 3600 + 60 + 1 and a half,
    // so 1 Day 01:01:01. The word Day stays the same for three days.
    for (const Case& c : {Case{86399.5f, "23:59:59"}, Case{90061.5f, "1 Day 01:01:01"}, Case{59.9f, "00:00:59"},
                          Case{3 * 86400.0f, "3 Day 00:00:00"}})
        EXPECT_EQ(MapController::FormatUnlimitTime(c.left), c.text) << c.left;
}

TEST_F(MapServices, WhenTheCountdownRunsOutTheHeartsComeBackOnTheNextFrame) {
    end_in(std::chrono::hours(1));
    map.CheckUnlimitTime();
    frame();
    // Only the running countdown is cut short; the saved end still lies an hour ahead. The swap
    // that follows therefore comes from the countdown, not from reading the date again.
    map.countdowntime = 0.01f;
    frame();
    // The frame that uses up the last 0.01 s writes zeros but leaves the flag on. The next frame
    // finds nothing left and brings the hearts back.
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    EXPECT_EQ(map.txtUnlimitTime->text(), "00:00:00");
    frame();
    EXPECT_FALSE(VariableSystem::isLimitedTime);
    EXPECT_TRUE(hearts.active_self());
    EXPECT_FALSE(unlimited.active_self());
}

TEST_F(MapServices, TheVipGrantShowsFourLinesAndFreesLivesAtOnce) {
    // The balance is read before the grant, so the test checks the 300 added and not a fixed
    // total.
    const int coins = VariableSystem::Coins();
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    map.resultPopup = result_pop_view(canvas);
    map.AddReward();
    EXPECT_TRUE(map.resultPopup->isOpened);
    EXPECT_EQ(map.resultPopup->lstReward, map.lstItemRewardResult) << "the popup shows the map's own list";
    ASSERT_EQ(map.lstItemRewardResult->size(), 4u);
    EXPECT_EQ((*map.lstItemRewardResult)[0].Value, "300");
    EXPECT_EQ((*map.lstItemRewardResult)[1].Type, BoostType::Dragon);
    EXPECT_EQ((*map.lstItemRewardResult)[2].Value, "60\"");
    EXPECT_EQ((*map.lstItemRewardResult)[3].Value, "Remove Ads");
    EXPECT_EQ(VariableSystem::Coins(), coins + 300);
    EXPECT_TRUE(VariableSystem::IsSubcriptionRemoveAds());
    // Without the check after the grant, Play would still spend a life until the next map.
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    // The grant is 60 minutes; asking for more than 59 leaves room for time that passes between
    // the grant and this line.
    EXPECT_GT(map.countdowntime, 59 * 60);
}

TEST_F(MapServices, TheDailyVipHourFreesLivesAtOnceForAVipPlayerAlone) {
    map._SubAddUnlimitedTimeANewDay();
    EXPECT_FALSE(VariableSystem::isLimitedTime) << "not in the VIP tier";
    VariableSystem::IsSubcriptionRemoveAds(true);
    // The same call is made before and after the subscription is switched on, so nothing but the
    // subscription can explain the different result.
    map._SubAddUnlimitedTimeANewDay();
    EXPECT_TRUE(VariableSystem::isLimitedTime);
    EXPECT_FALSE(hearts.active_self());
}

// The rescue is saved before its After conversation starts: a player who closed the game in between came back to
// arrivals that opened nothing and went no further.
TEST_F(MapServices, ABrokenOffAfterConversationPlaysAtTheNextArrival) {
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    PartnerConversation& talk = conversation_view(canvas, Talk::Alfred);
    map.UIJackAndAlfred = Ref<JackAndPartner>(talk);
    VariableSystem::LevelMax(5);
    // This is the state of a player who broke off: the partner is rescued, the fourth said flag is
    // set and the fifth is not. The arrival has to pick the After talk from these saved flags
    // alone.
    VariableSystem::IsPartner0(true);
    VariableSystem::IsJackAndAlfredSaid4(true);
    VariableSystem::IsJackAndAlfredSaid5(false);
    map.ShowAnimation();
    EXPECT_TRUE(map.IsSaidPopupOpened());
    EXPECT_TRUE(talk.object().active_self());
    EXPECT_EQ(talk.statePartner, JackAndPartner::StatePartner::After);
}

// A list with one request counts, while an empty reply and a plain error sentence do not. Testing
// for a non-empty reply would not do, because the error text is non-empty too.
TEST(MapArrival, OnlyARealReplyCountsAsPendingHeartRequests) {
    EXPECT_TRUE(MapController::HasPendingRequests(R"([{"FbId": "7", "Type": "heart"}])"));
    EXPECT_FALSE(MapController::HasPendingRequests(""));
    EXPECT_FALSE(MapController::HasPendingRequests("User does not exist"));
}

TEST_F(MapServices, TheStoryPlaysOnlyForANewPlayerAtTheFirstLevel) {
    EXPECT_TRUE(map.ShowStory());
    VariableSystem::LevelMax(2);
    EXPECT_FALSE(map.ShowStory());
    EXPECT_EQ(VariableSystem::IdStory(), 1);
}

TEST_F(MapServices, ARaceBeginsAtItsSavedLevelWhenThatLevelIsPlayed) {
    VariableSystem::BeginLevelRaceTournament(23);
    VariableSystem::LevelMax(23);
    VariableSystem::levelCurrent = 23;
    EXPECT_TRUE(map.CheckBeginLevelRaceTournament());
    // The highest level stays at 23, the race's saved start; only the level being played changes.
    // So the answer follows the level played, not the player's progress.
    VariableSystem::levelCurrent = 22;
    EXPECT_FALSE(map.CheckBeginLevelRaceTournament());
}

// Every offline tap on the island shows the one no-connection popup again, rather than building one more.
TEST_F(MapServices, OfflineTapsOnTheIslandReuseOneNoConnectionPopup) {
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    // The map has to hang under the canvas here, because the popups are counted by name among the
    // canvas's direct children.
    object.set_parent(&canvas);
    for (int tap = 0; tap < 3; ++tap) map.LoadYourIsland(false);
    int popups = 0;
    // The comparison gives 0 or 1, so the sum is the number of children with that name.
    for (const Object* child : canvas.children()) popups += child->name() == "UIInternetDisconnect";
    EXPECT_EQ(popups, 1);
    ASSERT_TRUE(map.uiInternetDisconnect);
    EXPECT_TRUE(map.uiInternetDisconnect->object().active_self());
}

}  // namespace
}  // namespace gb
