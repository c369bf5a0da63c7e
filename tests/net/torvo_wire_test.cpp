// Where the game-server client's requests go, and the ones it does not send. What each operation sends is compared
// with its literal text in the table of every request (wire_test.cpp).

#include <functional>

#include "net/torvo_fixture.h"

namespace gb {
namespace {

constexpr const char* kPut = "Content-Type: application/json\nAccept: text/json\n\n";

std::string put(const char* script, const char* body) {
    return std::string("PUT /Glintbay/api/user/") + script + "\n" + kPut + body;
}

using TorvoWire = TorvoFixture;

TEST_F(TorvoWire, TheHostSettingNamesTheServer) {
    EXPECT_EQ(Torvo::urlGetUserInfor(), "https://game-server.localhost/Glintbay/api/user/getuserinfor.php");
    Settings::overlay(R"({"game_server": {"host": "play.example:8443"}})", "test");
    EXPECT_EQ(Torvo::urlsendFriend(), "https://play.example:8443/Glintbay/api/user/sendrequest.php");
    // A whole address reaches a local test server without any mapping of hosts.
    Http::reset();
    Settings::overlay(R"({"game_server": {"host": ")" + server.address() + R"(/"}})", "test");
    start(Torvo::IESendTypeUser("dev", 1));
    settle();
    EXPECT_EQ(take_arrived(),
              std::vector<std::string>{put("updatetypeuser.php", R"({"DeviceID":"dev","TypeUser":"1"})")});
}

TEST_F(TorvoWire, ARequestThatNeedsNoWordSendsNothing) {
    start(Torvo::SendRequest("", "1001,"));
    start(Torvo::SendFeedBack("dev", 0, "nice"));
    start(Torvo::SendFeedBack("dev", 3, ""));
    settle();
    EXPECT_TRUE(take_arrived().empty());
}

}  // namespace
}  // namespace gb
