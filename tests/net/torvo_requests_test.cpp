// How the client's three request forms treat replies, failures, time and a host that goes away.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "net/torvo_fixture.h"

namespace gb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct TorvoRequests : TorvoFixture {
    // Answered in-process, after delay real seconds.
    void serve_in_process(const HttpReply& reply, float delay = 0) {
        Http::set_address(std::string(Torvo::kLocalHost), "");
        Http::serve_locally(std::string(Torvo::kLocalHost), [reply](const HttpRequest&) { return reply; },
                            {.delay = delay});
    }
    int count_logged(std::string_view text) const {
        int n = 0;
        for (const auto& line : logged()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(TorvoRequests, APolledReadTimesOutOnceAfterFiveSecondsOfGameTime) {
    serve_in_process({.status = 200, .text = "late"}, 60);
    int successes = 0;
    start(Torvo::GetRandomUser([&](const HttpReply&) { ++successes; }));
    Time::scale = 0;
    run(8);  // paused: the wait does not grow
    EXPECT_EQ(count_logged("---ERROR RESPONE---"), 0);
    Time::scale = 1;
    run(4.9f);
    EXPECT_EQ(count_logged("---ERROR RESPONE---"), 0);
    run(0.2f);
    EXPECT_EQ(count_logged("---ERROR RESPONE---: Timeout"), 1);
    run(1);
    EXPECT_EQ(count_logged("---ERROR RESPONE---"), 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(TorvoRequests, APolledReadWithAnErrorStatusFailsAndAnErrorCallbackTakesIt) {
    answer = [](const HttpRequest&) { return HttpReply{.status = 500, .text = "records"}; };
    int successes = 0;
    start(Torvo::GetAllRequest("1001", [&](const HttpReply&) { ++successes; }));
    settle();
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(logged_text("---ERROR RESPONE---: HTTP/1.1 500"));

    std::vector<int> statuses;
    start(Torvo::GetLeaderboard([&](const HttpReply&) { ++successes; },
                                [&](const HttpReply& reply) { statuses.push_back(reply.status); }));
    settle();
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(statuses, ElementsAre(500));
}

TEST_F(TorvoRequests, AReadWithoutACallbackLogsTheReplyPrettyPrinted) {
    answer = [](const HttpRequest&) { return HttpReply{.status = 200, .text = R"({"data":[1]})"}; };
    start(Torvo::GetLeaderboard());
    settle();
    EXPECT_TRUE(logged_text("{\n    \"data\": [\n        1\n    ]\n}"));
}

// A heart is granted on "success"; an error page saying it must not grant one. Answering an ask keeps its rule.
TEST_F(TorvoRequests, AnErrorStatusIsAFailureForTheWritesThatSaySo) {
    struct Case {
        const char* name;
        std::function<Routine(Torvo::TextCallback)> task;
        int status;
        bool called;
    };
    const Case cases[] = {
        {"DeleteSendRequest, 200", [](auto cb) { return Torvo::DeleteSendRequest("1001", "22", cb); }, 200, true},
        {"DeleteSendRequest, 500", [](auto cb) { return Torvo::DeleteSendRequest("1001", "22", cb); }, 500, false},
        {"SendRequest, 404", [](auto cb) { return Torvo::SendRequest("22", "1001,", cb); }, 404, false},
        {"DeleteAskRequest, 500", [](auto cb) { return Torvo::DeleteAskRequest("1001", "22", cb); }, 500, true},
        {"GetInforFriend, 500", [](auto cb) { return Torvo::GetInforFriend("22,", cb); }, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = [&c](const HttpRequest&) { return HttpReply{.status = c.status, .text = "<p>success</p>"}; };
        std::vector<std::string> replies;
        start(c.task([&](const std::string& reply) { replies.push_back(reply); }));
        settle();
        EXPECT_EQ(replies.size(), c.called ? 1u : 0u);
        if (c.called) {
            EXPECT_EQ(replies[0], "<p>success</p>");
        }
    }
}

TEST_F(TorvoRequests, ANetworkFailureIsLoggedAndReachesNoCallback) {
    Http::set_address(std::string(Torvo::kLocalHost), "http://127.0.0.1:1");
    int calls = 0;
    start(Torvo::DeleteSendRequest("1001", "22", [&](const std::string&) { ++calls; }));
    start(Torvo::GetInforFriend("22,", [&](const std::string&) { ++calls; }));
    start(Torvo::GetMeInfor("1001", [&](const HttpReply&) { ++calls; }));
    settle();
    run(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logged_text("---ERROR RESPONE---: "));
}

TEST_F(TorvoRequests, ARequestOutlivesItsHostButItsReplyGoesNowhere) {
    serve_in_process({.status = 200, .text = "success"}, 0.2f);
    int sent = 0, calls = 0;
    Http::set_observer([&](const HttpRequest&) { ++sent; });
    start(Torvo::DeleteSendRequest("1001", "22", [&](const std::string&) { ++calls; }));
    Object::destroy(host->object());
    run(1);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TorvoRequests, TheLoadTestSendsNothingWithoutItsAddress) {
    int sent = 0;
    Http::set_observer([&](const HttpRequest&) { ++sent; });
    start(Torvo::IEPushEvent());
    run(2);
    EXPECT_EQ(sent, 0);
}

// One record at a time, each a SendEvent in its order, and the address's key never in the log.
TEST_F(TorvoRequests, TheLoadTestSendsRecordsOneAfterAnotherAndKeepsItsKeyOutOfTheLog) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    Settings::overlay(R"({"load_test": {"urlTest": ")" + server.address() + "/push?apikey=" + key + R"("}})", "test");
    answer = [](const HttpRequest&) { return HttpReply{.status = 500, .text = "busy"}; };
    start(Torvo::IEPushEvent());
    for (int i = 0; i < 400 && arrived_count() < 3; ++i) settle();
    Object::destroy(host->object());
    settle();
    const auto requests = take_arrived();
    ASSERT_GE(requests.size(), 3u);  // a failed record does not stop it
    EXPECT_THAT(requests[0],
                HasSubstr("PUT /push?apikey=" + key + "\nContent-Type: application/json\nAccept: text/json"));
    const std::string body = requests[0].substr(requests[0].find("\n\n") + 2);
    const auto record = nlohmann::ordered_json::parse(body);
    std::vector<std::string> names;
    for (const auto& [name, value] : record.items()) names.push_back(name);
    EXPECT_THAT(names, ::testing::ElementsAreArray<std::string>(
                           {"ad_session_id", "type", "ad_source", "ad_instance_name", "ad_instance_id", "ad_where",
                            "ad_status", "eCPM", "createDate", "code", "level", "gameId", "country", "appVerison",
                            "createdAccountDate", "dateISO"}));
    EXPECT_TRUE(record["eCPM"].is_number_float() && record["level"].is_number_integer());
    EXPECT_EQ(record["gameId"], "com.velmora.glintbay");
    EXPECT_EQ(record["ad_session_id"].get<std::string>().size(), 10u);
    for (const auto& line : logged()) EXPECT_THAT(line, ::testing::Not(HasSubstr(key)));
    Settings::overlay(R"({"load_test": {"urlTest": ""}})", "test");
}

TEST(TorvoRandomString, DrawsFromTheThirtyFiveSymbols) {
    const std::string text = Torvo::CreateRandomString(2000);
    EXPECT_EQ(text.size(), 2000u);
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz123456780"), std::string::npos);
    EXPECT_EQ(text.find('9'), std::string::npos);
}

}  // namespace
}  // namespace gb
