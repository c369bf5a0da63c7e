// Hosts that refuse, hang or answer nonsense: the game goes on, nothing is lost and no key reaches the log.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/log_manager.h"
#include "net/net_fixture.h"
#include "net/net_transport.h"
#include "platform/core/object.h"

namespace gb {
namespace {

// A port that nothing listens on.
int closed_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(s);
    if (!bound) ADD_FAILURE() << "no free loopback port";
    return ntohs(address.sin_port);
}

struct BadHost {
    const char* name;
    int status;
    std::string body;
};

struct Unreachable : testing::NetFixture {
    std::string answer;
    int status = 200;
    testing::LoopbackServer server{[this](const HttpRequest&) { return HttpReply{.status = status, .text = answer}; }};

    Unreachable() {
        server.start();
        Settings::overlay(R"({"log_collector": {"host": "collector.test"}, "remote_service": {"host": "remote.test"}})",
                          "test");
        RemoteConfigData earlier;
        earlier.data.Version = 3.0f;
        RemoteConfigManager::Config(earlier);
        Prefs::set_int("Coins", 1234);
    }

    // Starts a run and reports a coin purchase; every frame returns while the requests are under way.
    void run_against_host() {
        NetTransport::Instance();
        frame();
        LogManager::LogResource("sink", "buybooster", "LockDead", "gold", 90, 8);
        settle();
        EXPECT_EQ(Http::pending(), 0u);
    }
    void expect_nothing_lost(const std::string& saved) {
        EXPECT_FLOAT_EQ(RemoteConfigManager::Config().Version, 3.0f);
        EXPECT_EQ(Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY), saved);
        EXPECT_EQ(Prefs::get_int("Coins"), 1234);
        EXPECT_FALSE(logged_containing(testing::kApiKey));
        EXPECT_FALSE(logged_containing(testing::kAccessKey));
    }
};

TEST_F(Unreachable, AHostThatAnswersBadlyChangesNothing) {
    Http::set_address("collector.test", server.address());
    Http::set_address("remote.test", server.address());
    const std::string saved = Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY);
    for (const BadHost& c :
         {BadHost{"an error status", 500, R"({"code": 500, "data": {}})"}, BadHost{"junk", 200, "<html>data</html>"},
          BadHost{"truncated JSON", 200, R"({"code": 200, "data": {"Version": 9)"},
          BadHost{"wrong types", 200, R"({"code": "200", "data": {"Version": true}})"},
          BadHost{"a huge body", 200, R"({"data": {"TextInforUpdate1": ")" + std::string(1 << 20, 'x') + "\"}}"}}) {
        SCOPED_TRACE(c.name);
        status = c.status;
        answer = c.body;
        run_against_host();
        expect_nothing_lost(saved);
        Loop::shut_down();
        QXNetWork::NetManager::Reset();
    }
    EXPECT_TRUE(logged_containing("failed remote callback: "));  // the error status and the huge body
}

TEST_F(Unreachable, AHostThatRefusesIsLoggedWithItsKeyHidden) {
    const std::string saved = Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY);
    const std::string closed = "http://127.0.0.1:" + std::to_string(closed_port());
    Http::set_address("collector.test", closed);
    Http::set_address("remote.test", closed);
    run_against_host();
    expect_nothing_lost(saved);
    EXPECT_TRUE(logged_containing("https://collector.test:8443/?apikey=***: "));
}

TEST_F(Unreachable, AHostThatHangsIsLeftAfterFiveSeconds) {
    const std::string saved = Prefs::get_text(RemoteConfigManager::REMOTE_CONFIG_KEY);
    auto never = [](const HttpRequest&) { return HttpReply{.status = 200, .text = R"({"data": {"Version": 9}})"}; };
    Http::serve_locally("collector.test", never, {.delay = 60});
    Http::serve_locally("remote.test", never, {.delay = 60});
    NetTransport::Instance();
    run(4.9f);
    EXPECT_EQ(Http::pending(), 2u);  // the frames went on without them
    run(0.2f);
    EXPECT_EQ(Http::pending(), 0u);
    expect_nothing_lost(saved);
    EXPECT_TRUE(logged_containing("failed remote callback: "));
}

// Another application's identifier has no collector address: its records fail at once, the rest still goes out.
TEST_F(Unreachable, AnUnknownApplicationPostsNoRecordButStillAnnouncesItself) {
    DeviceFacts facts = Device::facts();
    facts.app_id = "com.velmora.unknown";
    Device::set_facts(facts);
    Http::set_address("collector.test", server.address());
    Http::set_address("remote.test", server.address());
    std::vector<std::string> urls;
    Http::set_observer(
        [&](const HttpRequest& request) { urls.push_back(request.url.substr(0, request.url.find('?'))); });
    run_against_host();
    EXPECT_EQ(QXNetWork::NetManager::Instance().uri, "");
    EXPECT_NE(std::find(logged().begin(), logged().end(), "Start Connect With: "), logged().end());
    std::sort(urls.begin(), urls.end());
    EXPECT_EQ(urls, (std::vector<std::string>{"", "https://remote.test/api/remote_config.jsp",
                                              "https://remote.test/api/user.jsp"}));
    EXPECT_TRUE(logged_containing(": not an http or https address"));
}

// A host whose certificate nothing vouches for gets no record.
TEST_F(Unreachable, AHostWithACertificateThatDoesNotVerifyIsRefused) {
    const std::string cert = (save / "cert.pem").string(), key = (save / "key.pem").string();
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " 2>/dev/null";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl to make a certificate";
    httplib::SSLServer secure(cert.c_str(), key.c_str());
    std::atomic<int> hits = 0;
    secure.Post(".*", [&](const httplib::Request&, httplib::Response& out) {
        ++hits;
        out.set_content("{}", "application/json");
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Http::set_address("collector.test", "https://127.0.0.1:" + std::to_string(port));
    Http::serve_locally("remote.test", [](const HttpRequest&) { return HttpReply{.status = 404}; });
    QXNetWork::NetManager::Instance().uri = NetTransport::CollectorAddress(testing::kApiKey);
    LogManager::LogResource("source", "dailyreward", "", "gold", 100, 4);
    settle();
    secure.stop();
    serving.join();
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(logged_containing("https://collector.test:8443/?apikey=***: "));
    EXPECT_FALSE(logged_containing(testing::kApiKey));
}

}  // namespace
}  // namespace gb
