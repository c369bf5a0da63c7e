// Two copies of the game, each with its own save folder, against one game server and referral service on loopback:
// they sign in, one recruits the other by its link, they ask for, send and claim hearts by taps, and each copy's
// friends' screens open and close signed out and with the network down.

#include <string>
#include <vector>

#include "sandbox/link_standins.h"
#include "tools/drive/loopback_friends.h"

namespace gb::drive {
namespace {

using json = nlohmann::json;

constexpr const char* kAna = "3000000000000001";
constexpr const char* kBen = "3000000000000002";

struct FriendsScenario : LoopbackFriends {
    FriendsScenario() : LoopbackFriends("friends-scenario") {}

    // A copy of the game as `id`, whose one friend on this machine is `other`.
    void run_copy(int minute, const char* id, const char* name, const char* other,
                  const std::string& opened_with = {}) {
        LoopbackFriends::run_copy(minute, id, name, std::string(other) + ":Friend", opened_with);
    }
    int value(std::string_view key) { return ok("get " + std::string(key))["value"].get<int>(); }
    std::string requests_of(const char* id, const char* list) {
        const HttpReply reply =
            game->answer({.url = server.address() + "/Glintbay/api/user/getallrequest.php?FbId=" + id});
        return json::parse(reply.text)["data"][list].get<std::string>();
    }
    int count_texts(std::string_view text) {
        const auto screen = ok("screen");
        int n = 0;
        for (const auto& t : screen["texts"])
            if (t["text"] == std::string(text)) ++n;
        return n;
    }
    bool has_text(std::string_view text) { return count_texts(text) > 0; }
};

TEST_F(FriendsScenario, TwoCopiesRecruitEachOtherAndTradeHearts) {
    // Ana signs in, is paid once for it, and shares her link.
    run_copy(0, kAna, "Ana", kBen);
    to_map();
    const int coins = value("coin");
    sign_in();
    // The gift comes once; the arrival may add a few coins of its own meanwhile.
    const int gained = value("coin") - coins;
    EXPECT_GE(gained, 400);
    EXPECT_LT(gained, 800);
    EXPECT_EQ(value("GiftedLoginFb"), 1);
    clear_arrival_until("UIMapBottom/freecoins");
    tap("UIMapBottom/freecoins");
    tap("FormFreeCoin/recruit");
    wait(1);
    tap("UIShareLink/share");
    wait(1);
    const auto shared = sandbox::take_shared_texts();
    ASSERT_FALSE(shared.empty());
    const std::string link = shared.back().substr(shared.back().rfind(' ') + 1);
    EXPECT_NE(link.find("referralID="), std::string::npos) << link;
    tap("UIShareLink/close");

    // Ben's game opens through Ana's link; he signs in too.
    run_copy(5, kBen, "Ben", kAna, link);
    to_map();
    sign_in();

    // Ana sends Ben a heart and asks him for one, through the lives popup's friend picker.
    run_copy(10, kAna, "Ana", kBen);
    to_map();
    clear_arrival_until("Map/messages");
    tap("Map/messages");
    tap("FormMessage/send");
    tap("UISendFriends/send");
    wait(1);
    clear_arrival_until("MapTop/lives");
    tap("MapTop/lives");
    tap("FormPopupBuyLives/ask");
    tap("UISendFriends/ask");
    wait(1);
    EXPECT_NE(requests_of(kBen, "SendRequest").find(kAna), std::string::npos);
    EXPECT_NE(requests_of(kBen, "AskRequest").find(kAna), std::string::npos);

    // Ben, at one life, taps every row: each heart (Ana's, and those of the stand-in's friends when the server greeted
    // him) gives one life, the first row tapped twice; Ana's ask sends her a heart.
    run_copy(12, kBen, "Ben", kAna);  // too soon after his last run for a life to come back
    to_map(1);
    clear_arrival_until("Map/messages");
    tap("Map/messages");
    ASSERT_TRUE(wait_over_arrivals("FormMessage/row/2", 8)) << ok("screen").dump();
    wait(1);
    const int hearts = count_texts("Here's a life from me. Don't give up!");
    ASSERT_GE(hearts, 1);
    std::vector<std::string> rows;
    const auto screen = ok("screen");
    for (const auto& b : screen["buttons"])
        if (b["name"].get<std::string>().starts_with("FormMessage/row/")) rows.push_back(b["name"]);
    ASSERT_FALSE(rows.empty());
    ok("tap " + rows.front());
    ok("tap " + rows.front());
    for (const std::string& row : rows) {
        wait(1);
        if (drive::can_tap(*driver, row)) ok("tap " + row);
    }
    wait(1);
    EXPECT_EQ(value("heart"), std::min(5, 1 + hearts)) << "one life a heart, double taps included";
    EXPECT_EQ(requests_of(kBen, "SendRequest").find(kAna), std::string::npos);
    EXPECT_EQ(requests_of(kBen, "AskRequest").find(kAna), std::string::npos);
    EXPECT_NE(requests_of(kAna, "SendRequest").find(kBen), std::string::npos);
    tap("FormMessage/close");

    // Ana's recruit popup counts Ben.
    run_copy(20, kAna, "Ana", kBen);
    to_map();
    clear_arrival_until("UIMapBottom/freecoins");
    tap("UIMapBottom/freecoins");
    tap("FormFreeCoin/recruit");
    wait(1.5f);
    EXPECT_TRUE(has_text("1/5"));
    EXPECT_TRUE(driver->all_ok());
}

TEST_F(FriendsScenario, SignedOutOrOfflineEveryFriendsScreenOpensAndCloses) {
    run_copy(0, kAna, "Ana", kBen);
    to_map();
    for (const char* network : {"up", "down"}) {
        ok(std::string("service network ") + network);
        clear_arrival_until("UIMapBottom/leaderboard");
        tap("UIMapBottom/leaderboard");
        wait(1);
        EXPECT_TRUE(wait_for("FormLeaderboard/login", 2)) << "signed out: the login panel";
        tap("FormLeaderboard/close");
        tap("UIMapBottom/freecoins");
        tap("FormFreeCoin/recruit");
        wait(1);
        EXPECT_TRUE(has_text("0/5"));
        tap("UIShareLink/share");
        tap("UIShareLink/close");
        wait(1);
        if (drive::can_tap(*driver, "FormFreeCoin/close")) ok("tap FormFreeCoin/close");
        wait(1);
    }
    // Signed in, the player's own card opens the info panel with its shortcuts; then with the network down the
    // friend picker opens and closes.
    sign_in();
    tap("UIMapBottom/leaderboard");
    tap("FormLeaderboard/me");
    EXPECT_TRUE(wait_for("FormInfor/recruit", 2)) << "shortcuts from level 2";
    tap("FormInfor/close");
    tap("FormLeaderboard/close");
    ok("service network down");
    clear_arrival_until("MapTop/lives");
    tap("MapTop/lives");
    tap("FormPopupBuyLives/ask");
    tap("UISendFriends/close");
    EXPECT_TRUE(driver->all_ok());
}

}  // namespace
}  // namespace gb::drive
