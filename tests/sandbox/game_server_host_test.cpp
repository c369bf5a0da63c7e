// The game server's stand-in, served on loopback and reached by the real client: hearts go round between two
// players, progress comes back, and the records outlive the host.

#include "sandbox/game_server_host.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "net/torvo_fixture.h"
#include "platform/system/scratch_folder.h"
#include "sandbox/made_up_players.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

// Sends the real client's calls to a GameServerHost that keeps its records in a file of a scratch
// folder. Calls are started as routines and settle() lets them finish; polled() and written() wrap
// that for a single call and hand back its reply as JSON or as text. Reads made this way show what
// earlier writes left in the records. reopen() puts a second host on the same file, which is how
// the tests tell stored records from those merely held in memory.
struct GameServerStandIn : TorvoFixture {
    // Declared before the host, so it is destroyed after it and the folder is still there while
    // the host goes away.
    testing::ScratchFolder folder;
    std::unique_ptr<sandbox::GameServerHost> stand_in;

    GameServerStandIn() { reopen(); }
    void reopen() {
        // The new host is built, and reads the file, before the assignment destroys the old one.
        // Records therefore have to be in the file already; a host that wrote only in its
        // destructor would lose them here.
        stand_in = std::make_unique<sandbox::GameServerHost>(folder / sandbox::GameServerHost::kFileName);
        answer = [this](const HttpRequest& request) { return stand_in->answer(request); };
    }
    // The reply of a polled read, parsed.
    nlohmann::json polled(const std::function<Routine(Torvo::WebCallback)>& read) {
        std::string text;
        start(read([&](const HttpReply& reply) { text = reply.text; }));
        settle();
        // Text that is not JSON gives a discarded value instead of an exception, which lets a test
        // check for such a reply.
        return nlohmann::json::parse(text, nullptr, false);
    }
    std::string written(const std::function<Routine(Torvo::TextCallback)>& write) {
        std::string text;
        start(write([&](std::string reply) { text = std::move(reply); }));
        settle();
        return text;
    }
};

TEST_F(GameServerStandIn, HeartsGoRoundBetweenTwoPlayers) {
    start(Torvo::CreateUser("A", "Ann", ""));
    start(Torvo::CreateUser("B", "Ben", ""));
    settle();
    auto requests_of = [&](const std::string& id) {
        return polled([id](auto cb) { return Torvo::GetAllRequest(id, cb); })["data"];
    };
    // Read before any heart is sent: a new player's list already holds the welcome hearts, so the
    // later checks look for one sender in the list and not for the whole text.
    const auto welcome = requests_of("B");
    EXPECT_THAT(welcome["SendRequest"].get<std::string>(), HasSubstr(std::string(sandbox::kWelcomeHearts[0])));

    // The receiver comes first, then the senders as a list in which each id ends with a comma.
    start(Torvo::SendRequest("B", "A,"));  // A sends B a heart
    start(Torvo::AskRequest("B", "A,"));   // and asks B for one
    settle();
    EXPECT_THAT(requests_of("B")["SendRequest"].get<std::string>(), HasSubstr("A,"));
    EXPECT_THAT(requests_of("B")["AskRequest"].get<std::string>(), HasSubstr("A,"));

    // B claims the heart once; a second claim finds nothing.
    auto claim = [](auto cb) { return Torvo::DeleteSendRequest("B", "A", cb); };
    EXPECT_THAT(written(claim), HasSubstr("success"));
    EXPECT_THAT(written(claim), ::testing::Not(HasSubstr("success")));
    // B answers the ask: a heart towards A, then the ask goes.
    EXPECT_THAT(written([](auto cb) { return Torvo::SendRequest("A", "B,", cb); }), HasSubstr("success"));
    EXPECT_THAT(written([](auto cb) { return Torvo::DeleteAskRequest("B", "A", cb); }), HasSubstr("success"));
    EXPECT_THAT(requests_of("A")["SendRequest"].get<std::string>(), HasSubstr("B,"));
    EXPECT_THAT(requests_of("B")["AskRequest"].get<std::string>(), ::testing::Not(HasSubstr("A,")));
    // An unknown player gets a reply that is not JSON, not an empty list.
    EXPECT_EQ(polled([](auto cb) { return Torvo::GetAllRequest("nobody", cb); }).is_discarded(), true);
}

TEST_F(GameServerStandIn, ProgressComesBackAndOutlivesTheHost) {
    start(Torvo::CreateUser("A", "Ann", ""));
    // Settled on its own, so that the player's record exists before the updates below refer to it.
    settle();
    start(Torvo::PostUpdateUserCurrent("A", 42, 90'000, 111));
    start(Torvo::PostUserUpdateInfor("A", 320, "ach", "mis", 2));
    start(Torvo::PostUpdateLevelData("A", "1-10-3-1|"));
    // The three updates must have reached the old host before it is replaced.
    settle();
    reopen();
    const auto data = polled([](auto cb) { return Torvo::GetMeInfor("A", cb); })["data"];
    EXPECT_EQ(data["Level"], 42);
    EXPECT_EQ(data["TotalStar"], 111);
    EXPECT_EQ(data["Coins"], 320);
    EXPECT_EQ(data["Vip"], 2);
    EXPECT_EQ(data["LevelData"], "1-10-3-1|");
    EXPECT_EQ(data["AchievementData"], "ach");

    // The friend read finds the player among made-up friends, levels as texts.
    const std::string friends =
        written([](auto cb) { return Torvo::GetInforFriend(std::string(sandbox::kMadeUpPlayers[0].id) + ",A,", cb); });
    const auto records = nlohmann::json::parse(friends)["records"];
    ASSERT_EQ(records.size(), 2u);
    // Records come in the order of the ids asked for: the made-up friend is 0 and A is 1.
    EXPECT_EQ(records[1]["FbId"], "A");
    EXPECT_EQ(records[1]["Level"], "42");
}

TEST_F(GameServerStandIn, TheBoardsMixThePlayersOfThisMachineWithMadeUpOnes) {
    start(Torvo::CreateUser("A", "Ann", ""));
    settle();
    start(Torvo::PostUpdateUserCurrent("A", 500, 1, 1));
    settle();
    const auto rows = polled([](auto cb) { return Torvo::GetLeaderboard(cb); })["data"];
    // One row for each made-up player and one for A, the only player created here.
    ASSERT_EQ(rows.size(), sandbox::kMadeUpPlayers.size() + 1);
    EXPECT_EQ(rows[0]["FbId"], "A");
    // From the highest level down; equal levels may stand next to each other.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1]["Level"], rows[i]["Level"]);
    const auto randoms = polled([](auto cb) { return Torvo::GetRandomUser(cb); })["records"];
    ASSERT_FALSE(randoms.empty());
    EXPECT_FALSE(randoms[0]["FbId"].get<std::string>().empty());
    EXPECT_FALSE(randoms[0]["UserName"].get<std::string>().empty());
}

TEST_F(GameServerStandIn, BrokenRequestsAndAnUnreadableFileChangeNothingElse) {
    // The body breaks off after the key, so it cannot be parsed: that is a 400, while an unknown
    // script or a path outside the API is a 404.
    const HttpRequest broken{
        .method = "PUT", .url = "https://x/Glintbay/api/user/updateusercurrent.php", .body = "{\"Level\":"};
    EXPECT_EQ(stand_in->answer(broken).status, 400);
    EXPECT_EQ(stand_in->answer({.url = "https://x/Glintbay/api/user/nothing.php"}).status, 404);
    EXPECT_EQ(stand_in->answer({.url = "https://x/elsewhere/getuserinfor.php"}).status, 404);

    folder.write(sandbox::GameServerHost::kFileName, "{not json");
    reopen();
    // The damaged file is kept under another name, and this happens as the host is built, before
    // any request.
    EXPECT_TRUE(std::filesystem::exists(folder / "sandbox_game_server.json.unreadable"));
    // The host still answers, now without records, so A is unknown.
    EXPECT_EQ(stand_in->answer({.url = "https://x/Glintbay/api/user/getuserinfor.php?FbId=A"}).text,
              "User does not exist");
}

}  // namespace
}  // namespace gb
