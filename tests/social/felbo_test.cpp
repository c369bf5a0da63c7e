// The social identity: the login and its gift, the duel it ends on the map, the registration, the friends lists
// read by position, and the picture path.

#include <gtest/gtest.h>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "map/map_controller.h"
#include "net/analytics_server.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/services/social_network.h"
#include "platform/ui/image.h"
#include "social/avatar.h"
#include "social/social_fixture.h"
#include "social/util.h"
#include "ui/localization/localization_manager.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {
namespace {

// Drives the social code by feeding replies to Felbo and reading back its static fields, the saved
// preferences and VariableSystem. A full login goes through sign_in of the fixture, while
// identities, friends lists and user records are also handed in as raw text, so broken replies are
// as easy to try as good ones. Felbo, Prefs and VariableSystem outlive a single call, and several
// tests depend on what an earlier call left behind. The last tests cover picture paths and an
// Avatar that must ignore answers it no longer wants.
struct Identity : testing::SocialFixture {};

TEST_F(Identity, TheLoginSavesTheIdentityAndTheFirstDay) {
    sign_in();
    EXPECT_TRUE(Felbo::IsLoggedIn());
    EXPECT_EQ(Felbo::UserId, sandbox::LocalSocialNetwork::kDefaultId);
    EXPECT_EQ(Prefs::get_text("FB_ID"), Felbo::UserId);
    EXPECT_EQ(VariableSystem::UserId(), Felbo::UserId);
    const std::string first = Prefs::get_text(Felbo::kDayInstalled);
    EXPECT_EQ(first, "03/10/2025");
    // Two days pass before the second login, so a day of install written again at each login would
    // differ from the first one.
    away(std::chrono::hours(48));
    Felbo::FbLogOut();
    EXPECT_FALSE(Felbo::IsLoggedIn());
    sign_in();
    EXPECT_EQ(Prefs::get_text(Felbo::kDayInstalled), first);
}

TEST_F(Identity, ACancelledLoginOrABrokenAnswerKeepsThePreviousIdentity) {
    Felbo::FBLogin();
    frame();
    // The login is cancelled while it is under way, and the frame after it lets the outcome
    // arrive. No identity had been set, so the id must still be empty.
    network->cancel();
    frame();
    EXPECT_TRUE(Felbo::UserId.empty());
    Felbo::UserId = "kept";
    // Three ways to be unusable: text that does not parse, an array where an object is expected,
    // and an object without an id. None may overwrite the id already held.
    for (const char* raw : {"not json", "[1,2]", R"({"name":"x"})"}) Felbo::OnIdentity(raw);
    EXPECT_EQ(Felbo::UserId, "kept");
    EXPECT_EQ(VariableSystem::Coins(), 0);
}

// The override does nothing, so no rival is requested through this manager during the login.
struct QuietManagers : GameManagers {
    void RequestRival() override {}
};

TEST_F(Identity, ALoginOnTheMapEndsTheDuelAndRefundsTheLevelItWasAcceptedFor) {
    auto& game = Object::create("GameManagers").add<QuietManagers>();
    // The two levels carry different coins so that the refund shows which level was looked up: 50
    // for level 40, 70 for level 41.
    game.lstPVP = {{.Level = 40, .Coin = 50}, {.Level = 41, .Coin = 70}};
    VariableSystem::LevelMax(40);
    VariableSystem::levelCurrent = 41;  // another level chosen since the duel was accepted
    VariableSystem::IsPVP(true);
    // With the gift marked as given, the login adds no gift coins and the difference measured
    // below is the refund alone.
    Prefs::set_int(Felbo::kGiftedLoginFb, 1);
    MapController& map = Object::create("Map").add<MapController>();
    MapController::instance = &map;
    const int coins = VariableSystem::Coins();
    sign_in();
    EXPECT_FALSE(VariableSystem::IsPVP());
    // LevelMax is 40, so the refund is 50. A lookup by levelCurrent, which is 41, would give 70.
    EXPECT_EQ(VariableSystem::Coins() - coins, 50);
    // The instance is static and would otherwise stay set after this test.
    MapController::instance.reset();
}

TEST_F(Identity, WithoutAnAnalyticsProfileOrAScreenShapeThePlayerIsStillRegistered) {
    // The asserts stop the test at once if either instance exists, because the login would then
    // prove nothing about their absence.
    ASSERT_FALSE(AnalyticsServer::instance);
    ASSERT_FALSE(SetAspectRatio::current);
    LocalizationManager::GetOrCreate();  // where the registration requests run
    std::vector<std::string> sent;
    // The observer holds a reference to the local list, so it must not be called after this test
    // returns.
    Http::set_observer([&sent](const HttpRequest& request) { sent.push_back(request.url + " " + request.body); });
    sign_in();
    Http::reset();
    const auto registered = [&](std::string_view script) {
        return std::ranges::any_of(sent, [&](const std::string& r) { return r.find(script) != std::string::npos; });
    };
    EXPECT_TRUE(registered("createuser.php"));
    EXPECT_TRUE(registered("createanalytics.php"));
}

GraphResult friends(const std::string& data) {
    return {.text = R"({"data":)" + data + "}"};
}

TEST_F(Identity, FriendNamesStayBesideTheirIdsWhateverTheyHold) {
    VariableSystem::UserId("me");
    Felbo::OnFriends(friends(R"([{"id":"1","name":"Smith, Jo"},{"id":"2","name":"Ana"}])"));
    // The player's own id is added at the end of the ids, and the names end in a comma with
    // nothing after it. Split at the commas, both texts have three entries, so position 1 is id 2
    // and Ana in both.
    EXPECT_EQ(Felbo::IdUserFriends, "1,2,me");
    // The comma inside the first name becomes a space. With the space already there, this leaves
    // two, and the name still fills just one position.
    EXPECT_EQ(Felbo::NameFriends, "Smith  Jo,Ana,");
    // A shorter list keeps the stored one; an empty one changes nothing either.
    Felbo::OnFriends(friends(R"([{"id":"1","name":"Jo"}])"));
    Felbo::OnFriends(friends("[]"));
    EXPECT_EQ(Felbo::IdUserFriends, "1,2,me");
    EXPECT_EQ(Felbo::NameFriends, "Smith  Jo,Ana,");
}

TEST_F(Identity, ClaimedHeartFlagsAreClearedOnANewDayOnly) {
    Felbo::OnFriends(friends(R"([{"id":"7","name":"A"}])"));
    Prefs::set_int("RECEVIED_7", 1);
    Felbo::OnFriends(friends(R"([{"id":"7","name":"A"}])"));
    // The second list arrives on the same day, so the flag set between the two calls survives.
    EXPECT_EQ(Prefs::get_int("RECEVIED_7"), 1);
    away(std::chrono::hours(24));
    Felbo::OnFriends(friends(R"([{"id":"7","name":"A"}])"));
    EXPECT_EQ(Prefs::get_int("RECEVIED_7"), 0);
}

TEST_F(Identity, AServerLevelIsTakenOnlyWhenHigherAndWithinTheLevels) {
    // There are 1210 levels, which makes 1211 the first number out of range.
    DataCache::dataLevelCache.assign(1210, {});
    VariableSystem::LevelMax(10);
    struct Case {
        const char* reply;
        int expected;
    };
    // Each reply meets the level left by the one before, so the accepted 42 has to come last.
    // Level 0 is not higher than 10, 1211 is past the end, and a text level is refused without
    // falling back to the Level outside data.
    for (const Case& c : {Case{R"({"data":{"Level":0}})", 10}, Case{R"({"data":{"Level":1211}})", 10},
                          Case{R"({"data":{"Level":"x"}, "Level":1})", 10}, Case{R"({"data":{"Level":42}})", 42}}) {
        Felbo::OnUserRecord(c.reply);
        EXPECT_EQ(VariableSystem::LevelMax(), c.expected) << c.reply;
    }
}

TEST(PicturePath, AnIdIsOnePathSegment) {
    EXPECT_EQ(Util::GetPictureURL("1000000000000001"), "/1000000000000001/picture?g&width=200&height=200");
    // The slash, question mark, equals sign and ampersand are escaped, so an id cannot add a path
    // segment or a query parameter of its own.
    EXPECT_EQ(Util::GetPictureURL("1/friends?x=1&y"), "/1%2Ffriends%3Fx%3D1%26y/picture?g&width=200&height=200");
    EXPECT_EQ(Util::GetPictureURL("a b", "large"), "/a%20b/picture?g&type=large&width=200&height=200");
}

TEST_F(Identity, PicturesComeOnlyWhileSignedInAndOnlyForTheIdAskedLast) {
    Object& face = Object::create("Face");
    face.add<Image>();
    Avatar& avatar = face.add<Avatar>();
    avatar.GetAvtTop("1000000000000001");
    frame();
    EXPECT_FALSE(face.get<Image>()->sprite);
    sign_in();
    avatar.GetAvtTop("1000000000000001");
    // The second request is made before any frame runs, so both are open together and only the
    // later id may be shown.
    avatar.GetAvtTop("1000000000000002");
    frame();
    ASSERT_TRUE(face.get<Image>()->sprite);
    EXPECT_EQ(avatar.shownId(), "1000000000000002");
    // An answer that arrives after the image is gone is dropped.
    avatar.GetAvtTop("1000000000000003");
    // The Avatar goes with its object while the request is open. The two frames give the late
    // answer time to arrive, and the test passes if nothing touches the destroyed image.
    Object::destroy(face);
    frame();
    frame();
}

}  // namespace
}  // namespace gb
