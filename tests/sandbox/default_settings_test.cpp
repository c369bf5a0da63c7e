// With the settings of the repository, every host the game can reach is answered on this machine: no request is
// handed to the network.

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "net/net_fixture.h"
#include "net/net_transport.h"
#include "net/torvo.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "sandbox/hosts.h"
#include "sandbox/referral_host.h"

namespace gb {
namespace {

struct ProbeHost : Component {};

struct DefaultSettings : testing::NetFixture {
    DefaultSettings() {
        Settings::load();  // hosts and keys blank
        sandbox::install();
    }
    ~DefaultSettings() override { sandbox::reset(); }
};

TEST_F(DefaultSettings, EveryHostIsAnsweredInProcess) {
    const std::vector<std::string> addresses = {
        Torvo::urlCreateUser(),
        Torvo::urlUpdateInforUser(),
        Torvo::urlUpdateUserCurrent(),
        Torvo::urlUpdateLevelData(),
        Torvo::urlUpdateRacerData(),
        Torvo::urlGetUserInfor(),
        Torvo::urlCreateAnalytics(),
        Torvo::urlUpdateAnalytics(),
        Torvo::urlGetDayInstalled(),
        Torvo::urlSendFeedback(),
        Torvo::urlGetInforFriend(),
        Torvo::urlgetRandomUser(),
        Torvo::urlLeaderboard(),
        Torvo::urlLeaderboardByLevel(),
        Torvo::urlsendFriend(),
        Torvo::urlaskRequest(),
        Torvo::urlDeleteAskRequest(),
        Torvo::urlDeleteSendRequest(),
        Torvo::urlGetAllRequest(),
        Torvo::urlCreateDataTracking(),
        Torvo::urlDayActivity(),
        Torvo::urlCoinBuyLives(),
        Torvo::urlCoinBuyBooster(),
        Torvo::urlCoinSpinWheel(),
        Torvo::urlCoinBuyAmount(),
        Torvo::urlLogIap(),
        Torvo::urlTypeUser(),
        NetTransport::Instance().gameUris.at("com.velmora.glintbay"),
        NetTransport::RemoteServiceBase() + "/api/user.jsp",
        NetTransport::Instance().RemoteConfigAddress(""),
        std::string("https://") + sandbox::ReferralHost::kLocalHost + "/api/referral/get_ref_info.jsp?playerId=x",
    };
    EXPECT_TRUE(Torvo::urlTest().empty());  // the load test sends nothing
    std::vector<HttpCall> calls;
    calls.reserve(std::size(addresses));
    for (const std::string& address : addresses) calls.push_back(Http::send({.url = address, .timeout = 5}));
    settle();
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(addresses[i]);
        ASSERT_TRUE(calls[i].done());
        // A host without a stand-in would be handed to libcurl, which finds nothing listening on this machine.
        EXPECT_FALSE(calls[i].reply().network_error) << calls[i].reply().error;
    }

    // The connectivity probes of the player state and of the content manager.
    auto& host = Object::create("probe").add<ProbeHost>();
    std::vector<bool> probed;
    host.start_routine(VariableSystem::CheckInternetConnection([&](bool ok) { probed.push_back(ok); }));
    host.start_routine(GameManagers::CheckInternetConnection([&](bool ok) { probed.push_back(ok); }));
    settle();
    EXPECT_EQ(probed, (std::vector<bool>{true, true}));
}

// The stand-ins' network modes reach the connectivity probes too: with the network down both say offline.
TEST_F(DefaultSettings, TheProbesFollowTheNetworkMode) {
    auto& host = Object::create("probe").add<ProbeHost>();
    for (auto [mode, expected] : {std::pair{sandbox::NetworkMode::Down, false}, {sandbox::NetworkMode::Up, true}}) {
        sandbox::set_network_mode(mode);
        std::vector<bool> probed;
        host.start_routine(VariableSystem::CheckInternetConnection([&](bool ok) { probed.push_back(ok); }));
        host.start_routine(GameManagers::CheckInternetConnection([&](bool ok) { probed.push_back(ok); }));
        settle();
        EXPECT_EQ(probed, (std::vector<bool>{expected, expected})) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace gb
