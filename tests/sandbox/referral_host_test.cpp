// The referral service's stand-in: registrations, referral ids and the players who came through a link.

#include "sandbox/referral_host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/system/scratch_folder.h"

namespace gb {
namespace {

// Drives the referral host through whole HTTP requests and judges it by the JSON it answers. ask
// builds a request and parses the reply; register_player and referral_id are built on it, so the
// tests speak of players and ids alone. A sender is named by its referral id, not its player id,
// so the sender has to be registered and its id read before another player can come through its
// link. The records live in a file in the fixture's folder, which lets a second host on the same
// path answer for players the first one registered.
struct ReferralStandIn : ::testing::Test {
    // Declared before the host, whose path is built from it: members are initialised in this order
    // and destroyed in reverse.
    testing::ScratchFolder folder;
    sandbox::ReferralHost host{folder / sandbox::ReferralHost::kFileName, "k"};

    nlohmann::json ask(std::string method, const std::string& path, std::string body = {}, std::string key = "k") {
        const HttpReply reply = host.answer({.method = std::move(method),
                                             .url = "https://r" + path,
                                             .headers = {{"access-key", std::move(key)}},
                                             .body = std::move(body)});
        // The false turns exceptions off, so text that is not JSON gives a discarded value here
        // instead of a throw.
        return nlohmann::json::parse(reply.text, nullptr, false);
    }
    void register_player(std::string id, std::string sender = {}) {
        ask("POST", "/api/referral/create_ref.jsp",
            nlohmann::json{{"clientTime", 1700000000000}, {"playerId", id}, {"senderId", sender}, {"senderLink", ""}}
                .dump());
    }
    std::string referral_id(const std::string& id) {
        return ask("GET", "/api/referral/get_ref_info.jsp?playerId=" + id)["data"]["referralId"];
    }
};

TEST_F(ReferralStandIn, APlayerWhoCameThroughALinkIsListedUnderItsSender) {
    register_player("dev-a");
    const std::string a = referral_id("dev-a");
    EXPECT_EQ(a.size(), 8u);
    register_player("dev-b", a);
    register_player("dev-b", "someone-else");  // the first sender stays
    register_player("dev-a", a);               // nobody refers themselves

    const auto childs = ask("GET", "/api/referral/get_ref_childs.jsp?playerId=dev-a");
    EXPECT_EQ(childs["code"], 200);
    ASSERT_EQ(childs["data"]["childs"].size(), 1u);
    const auto& child = childs["data"]["childs"][0];
    EXPECT_EQ(child["playerId"], "dev-b");
    EXPECT_EQ(child["senderId"], a);
    for (const char* member : {"playerName", "referralId", "senderLink", "created"})
        EXPECT_TRUE(child.contains(member)) << member;

    // Records outlive the host.
    sandbox::ReferralHost again{folder / sandbox::ReferralHost::kFileName};
    // The second host is made without a key, so this request carries no access-key header.
    const auto info =
        nlohmann::json::parse(again.answer({.url = "https://r/api/referral/get_ref_info.jsp?playerId=dev-b"}).text);
    EXPECT_EQ(info["data"]["referralId"], referral_id("dev-b"));
}

TEST_F(ReferralStandIn, UnknownPlayersAndWrongKeysGetNoData) {
    EXPECT_EQ(ask("GET", "/api/referral/get_ref_info.jsp?playerId=nobody")["code"], 404);
    register_player("dev-a");
    const auto refused = ask("GET", "/api/referral/get_ref_info.jsp?playerId=dev-a", "", "wrong");
    EXPECT_EQ(refused["code"], 401);
    EXPECT_FALSE(refused.contains("data"));
}

}  // namespace
}  // namespace gb
