// The messages popup: which requests become rows and in what order, nothing asked while signed out, and one life
// for each heart the server gives up, however fast the taps come or the popup closes.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../ui/forms/form_fixture.h"
#include "data/variable_system.h"
#include "net/torvo.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "sandbox/game_server_host.h"
#include "social/felbo.h"
#include "social/form_message.h"
#include "social/hearts/item_message.h"
#include "social/hearts/ui_send_friends.h"
#include "social/views/hearts_view.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

// Tests the messages popup in three steps of growing depth. Messages builds the view and hands
// request lists straight to OnRequests, which turns them into rows. HeartClaims adds a local game
// server, so that a tap on a row travels through Http, waits for a delayed answer and then changes
// lives, rows and the server's lists. Picker covers the choice of friends to send to, with no
// server at all. Lives, claimed flags and the signed-in id are shared static state, which is why
// HeartClaims clears preferences and the id on both sides of a test or at its end.
struct Messages : FormFixture {
    FormMessage& form = messages_view(canvas);

    // Reduces each row to its friend's id and whether it is an ask. False stands for a heart to
    // claim, true for a friend asking for one.
    std::vector<std::pair<std::string, bool>> rows() const {
        std::vector<std::pair<std::string, bool>> listed;
        for (const auto& row : form.lstItem) listed.emplace_back(row->idFriend, row->isRequestAsk);
        return listed;
    }
};

TEST_F(Messages, HeartsComeFirstThenAsksAndAClaimedHeartIsSkipped) {
    Prefs::set_int("RECEVIED_b", 1);
    // The blanks around the list, the empty entry between two commas and the blank tail make no
    // rows. From a, b and c only b is dropped, because its claimed flag is set above, and the ask
    // from d follows the hearts.
    form.OnRequests(R"({"data":{"SendRequest":" a,,b,c, ","AskRequest":"d,"}})");
    const std::vector<std::pair<std::string, bool>> expected = {{"a", false}, {"c", false}, {"d", true}};
    EXPECT_EQ(rows(), expected);
    EXPECT_FALSE(form.objRecruitFriend->active_self());
    EXPECT_TRUE(FormMessage::isHaveRequest);
    form.Close();
    EXPECT_TRUE(form.lstItem.empty());
    EXPECT_FALSE(FormMessage::isHaveRequest);
    Prefs::erase_all();
}

TEST_F(Messages, NothingPendingListsNothing) {
    // An empty reply, an error reply without data, text that is not JSON, and lists that are empty
    // or blank must all end without a row.
    for (const char* reply : {"", R"({"code":404,"msg":"User does not exist"})", "not json",
                              R"({"data":{"SendRequest":"","AskRequest":" "}})"})
        form.OnRequests(reply);
    EXPECT_TRUE(form.lstItem.empty());
}

TEST_F(Messages, SignedOutThePopupOpensWithOnlyTheRecruitHint) {
    form.Open();
    frames(30);
    EXPECT_TRUE(form.objRecruitFriend->active_self());
    EXPECT_TRUE(form.lstItem.empty());
    form.Close();
}

// The rows against the game server's stand-in, which answers a little later, as a real one does.
struct HeartClaims : Messages {
    sandbox::GameServerHost server;

    // Order matters here: the players must exist on the server before requests are put in their
    // names, and the rows are built last from the same lists. Calls to server.answer go directly
    // to the server, so the setup does not wait for the delay that Http adds.
    HeartClaims() {
        Prefs::erase_all();
        LocalizationManager::GetOrCreate();
        Http::serve_locally(std::string(Torvo::kLocalHost), [this](const HttpRequest& r) { return server.answer(r); },
                            {.delay = 0.05f});
        Felbo::UserId = "me";
        // Player d is registered as well because answering its ask puts a heart in d's own list,
        // which a test reads back.
        for (const char* player : {"me", "d"})
            server.answer({.method = "PUT",
                           .url = "http://game-server.localhost/Glintbay/api/user/createuser.php",
                           .body = nlohmann::json{{"FbId", player}, {"UserName", player}, {"Country", ""}}.dump()});
        for (const char* from : {"a", "b"}) put("sendrequest", "me", std::string(from) + ",");
        put("askrequest", "me", "d,");
        // Gives row 0 to the heart from a, row 1 to the heart from b and row 2 to the ask from d.
        // The tests below rely on these positions.
        form.OnRequests(R"({"data":{"SendRequest":"a,b,","AskRequest":"d,"}})");
    }
    // The handler given to Http captures this fixture. Members are destroyed only after this body
    // has run, so the server still exists when Http is reset.
    ~HeartClaims() override {
        Prefs::erase_all();
        Felbo::UserId.clear();
        Http::reset();
    }
    void put(const std::string& script, const std::string& id, const std::string& from) {
        server.answer({.method = "PUT",
                       .url = "http://game-server.localhost/Glintbay/api/user/" + script + ".php",
                       .body = nlohmann::json{{"FbId", id}, {"FbIdPersonSend", from}}.dump()});
    }
    // Asks the server itself, not the popup, so a test sees what was really taken or sent. If the
    // list is absent, get throws and the test fails.
    std::string list_of(const std::string& id, const char* list) {
        const HttpReply reply =
            server.answer({.url = "http://game-server.localhost/Glintbay/api/user/getallrequest.php?FbId=" + id});
        return nlohmann::json::parse(reply.text)["data"][list].get<std::string>();
    }
    void settle() {
        // Stops as soon as no request is pending. The limit of 400 turns keeps a request that
        // never finishes from hanging the test, and the 2 ms sleeps let real time pass for the
        // delayed answers.
        for (int i = 0; i < 400 && Http::pending() > 0; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Two more frames let the effects of the last answer reach the rows and the lives.
        frames(2);
    }
    ItemMessage& row(size_t n) { return *form.lstItem.at(n); }
};

TEST_F(HeartClaims, TwoQuickClaimsAtFourLivesUseOneHeartForOneLife) {
    VariableSystem::Heart(4);
    // Taken before the first tap, so the second tap surely goes to the row of b, whatever the
    // first one does to the list.
    ItemMessage& second = row(1);
    row(0).OnClick();
    second.OnClick();  // while the first claim runs
    settle();
    // Only one life is gained, from 4 to 5, though two hearts were tapped. The second tap must not
    // spend its heart on the server either.
    EXPECT_EQ(VariableSystem::Heart(), 5);
    const std::string left = list_of("me", "SendRequest");  // the server greets a new player with hearts too
    EXPECT_EQ(left.find("a,"), std::string::npos);
    EXPECT_NE(left.find("b,"), std::string::npos) << "the second heart stays on the server";
    EXPECT_EQ(form.lstItem.size(), 2u);
}

TEST_F(HeartClaims, ClosingThePopupDuringAClaimStillGivesTheLife) {
    VariableSystem::Heart(3);
    row(0).OnClick();
    // Close empties the list of rows, so the answer to the claim has to give the life without its
    // row being listed.
    form.Close();
    settle();
    EXPECT_EQ(VariableSystem::Heart(), 4);
    EXPECT_EQ(Prefs::get_int("RECEVIED_a"), 1);
}

TEST_F(HeartClaims, ADoubleTapOnAnAskSendsOneHeart) {
    ItemMessage& ask = row(2);
    ask.OnClick();
    ask.OnClick();
    settle();
    const std::string sent = list_of("d", "SendRequest");
    EXPECT_NE(sent.find("me,"), std::string::npos);
    // Equal first and last positions mean that the text occurs exactly once, so the two taps sent
    // one heart.
    EXPECT_EQ(sent.find("me,"), sent.rfind("me,")) << sent;
    EXPECT_EQ(list_of("me", "AskRequest").find("d,"), std::string::npos);
    EXPECT_EQ(form.lstItem.size(), 2u) << "the answered ask leaves the list";
}

struct Picker : FormFixture {
    UISendFriends& picker = send_friends_view(canvas);
};

TEST_F(Picker, UntickingOneFriendClearsSelectAllAndTickingItAgainSetsIt) {
    std::vector<std::shared_ptr<FriendBase>> friends;
    // The blanks around the name are there to be trimmed, as the check of the first row's text
    // shows.
    for (const char* id : {"a", "b", "c"}) friends.push_back(std::make_shared<FriendBase>(id, nullptr, " Name "));
    picker.Init(friends, true);
    seconds_pass(1);
    ASSERT_EQ(picker.Friends.size(), 3u);
    EXPECT_EQ(picker.Friends[0]->txtName->text(), "Name");
    // The rows start ticked, so the first click unticks this one and the second ticks it again.
    picker.Friends[1]->_Click();
    EXPECT_FALSE(picker.isSelectAll);
    picker.Friends[1]->_Click();
    EXPECT_TRUE(picker.isSelectAll);
    // Select-all is on at this point, so clicking it clears every row.
    picker._SelectAllClick();
    for (const auto& row : picker.Friends) EXPECT_FALSE(row->IsSelected());
    picker._SendClick();  // nobody ticked: the picker stays
    EXPECT_TRUE(picker.isOpened);
}

}  // namespace
}  // namespace gb
