/*
 * Exercises the HTTP client against a server thread on the loopback interface, with the engine's
 * frames driven by hand. A request starts in Http::get or Http::send and its answer shows up on a
 * later frame, so tests hand the call to finish(), which pumps frames until the reply is there.
 * echo() writes what it received into the reply text; it answers both in-process hosts and real
 * connections, so the two paths can be compared by their text. The fixture's own routes supply
 * what echo() cannot: late, large, length-less and redirecting replies. The last test needs no
 * server and looks at loggable_url alone.
 */
#include "platform/net/http.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/loopback_server.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

std::string path_of(const std::string& url) {
    const size_t authority = url.find("://");
    const size_t slash = url.find('/', authority == std::string::npos ? 0 : authority + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

// "/status/N" answers with N; everything else echoes what arrived.
HttpReply echo(const HttpRequest& request) {
    const std::string path = path_of(request.url);
    HttpReply reply{.status = 200};
    // The number starts at index 8, the length of "/status/". std::stoi stops at the first
    // character that is not a digit, so a query may follow: "404?FbId=7" gives 404.
    if (path.starts_with("/status/")) reply.status = std::stoi(path.substr(8));
    reply.text = fmt::format("{} {} chunked={} key={} body={}", request.method, path, request.chunked ? 1 : 0,
                             find_header(request.headers, "access-key"), request.body);
    return reply;
}

// A port that nothing listens on.
int closed_port() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then reads back; that has to
    // happen before the close. The socket is bound but never listens, so a connection to the port
    // finds no one to accept it.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(s);
    if (!bound) ADD_FAILURE() << "no free loopback port";
    return ntohs(address.sin_port);
}

struct Http_ : EngineFixture {
    testing::LoopbackServer server{echo};

    // The routes must be in place before start(), which adds the catch-all patterns behind them.
    // They do not pass through the server's answer(), so requests to them leave hits() unchanged.
    Http_() {
        server.server().Get("/slow", [](const httplib::Request&, httplib::Response& out) {
            // Three times the 0.2 s that the time-out test allows, so the reply cannot arrive
            // first.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            out.set_content("late", "text/plain");
        });
        server.server().Get("/big", [](const httplib::Request&, httplib::Response& out) {
            out.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.server().Get("/stream", [](const httplib::Request&, httplib::Response& out) {
            // A chunked reply carries no Content-Length, so its size shows only as the data
            // arrives. Four parts of 1024 bytes give 4096, the same total as "/big".
            out.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string part(1024, 'y');
                for (int i = 0; i < 4; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        server.server().Get("/to-file", [](const httplib::Request&, httplib::Response& out) {
            out.set_redirect("file:///etc/passwd");
        });
        server.start();
    }
    // A destructor's body runs before the members are destroyed, so the client is reset while the
    // server is still up.
    ~Http_() override { Http::reset(); }

    std::string at(const std::string& path) const { return server.address() + path; }

    // Frames, with real time between them, until the request is answered.
    HttpReply finish(const HttpCall& call) {
        // The deadline is in real time because the server answers on its own thread, whatever the
        // engine's clock says. Without it a lost reply would hang the test run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!call.done() && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(call.done());
        // On a missed deadline the failure is already recorded; an empty reply lets the caller's
        // remaining checks run without reading a call that has no answer.
        return call.done() ? call.reply() : HttpReply{};
    }
};

TEST_F(Http_, ErrorStatusesAreNotNetworkFailures) {
    struct Case {
        std::string url;
        int status;
        bool http_error, network_error;
    };
    // The last case reaches no server, so there is no status to report: it stays 0, and
    // network_error is set in place of http_error.
    const Case cases[] = {
        {at("/status/200"), 200, false, false},
        {at("/status/404"), 404, true, false},
        {at("/status/503"), 503, true, false},
        {"http://127.0.0.1:" + std::to_string(closed_port()) + "/", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpReply reply = finish(Http::get(c.url));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.http_error, c.http_error);
        EXPECT_EQ(reply.network_error, c.network_error);
        // The error text goes with network failures alone: a 404 or 503 sets http_error but leaves
        // the text empty.
        EXPECT_EQ(reply.error.empty(), !c.network_error);
        if (c.status) {
            EXPECT_THAT(reply.text, HasSubstr("GET /status/"));  // an error status keeps its body
        }
    }
}

TEST_F(Http_, SendsMethodHeadersAndBodyWithOrWithoutChunks) {
    // The name holds multi-byte UTF-8, so a body measured in characters rather than bytes would
    // come back cut short.
    const std::string body = R"({"clientTime":1,"name":"Trần 🐼"})";
    HttpReply post = finish(Http::send({.method = "POST",
                                        .url = at("/log?apikey=k"),
                                        .headers = {{"access-key", "secret"}, {"Content-Type", "application/json"}},
                                        .body = body,
                                        .chunked = true}));
    EXPECT_EQ(post.text, "POST /log?apikey=k chunked=1 key=secret body=" + body);
    // echo() sets no headers, so the server falls back to "text/plain". The lower-case name shows
    // that the lookup ignores case.
    EXPECT_EQ(post.header("content-type"), "text/plain");

    HttpReply put = finish(Http::send({.method = "PUT", .url = at("/user"), .body = body}));
    EXPECT_EQ(put.text, "PUT /user chunked=0 key= body=" + body);
}

TEST_F(Http_, ATimeOutIsANetworkFailureAndTheFrameDoesNotWait) {
    HttpCall call = Http::send({.url = at("/slow"), .timeout = 0.2f});
    // One frame comes back long before the server's 600 ms are over; had it waited for the
    // network, the call would be done here.
    frame();
    EXPECT_FALSE(call.done());
    HttpReply reply = finish(call);
    EXPECT_TRUE(reply.network_error);
    EXPECT_FALSE(reply.http_error);
    EXPECT_THAT(reply.error, HasSubstr("timed out"));
}

TEST_F(Http_, AReplyOverItsCapFails) {
    for (const char* path : {"/big", "/stream"}) {  // with and without a stated length
        SCOPED_TRACE(path);
        HttpReply capped = finish(Http::send({.url = at(path), .max_reply_bytes = 1024}));
        EXPECT_TRUE(capped.network_error);
        EXPECT_THAT(capped.error, HasSubstr("larger than 1024"));
        // A reply that breaks the cap delivers none of its text, not even the first 1024 bytes.
        // The same path without a cap of its own then gives the full 4096.
        EXPECT_TRUE(capped.text.empty());
        EXPECT_EQ(finish(Http::get(at(path))).text.size(), 4096u);
    }
}

TEST_F(Http_, OnlyHttpAndHttpsGoOut) {
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/",
                                  "gopher://example/", "no address at all"}) {
        SCOPED_TRACE(url);
        HttpCall call = Http::get(url);
        EXPECT_FALSE(call.done());  // answered through the same path, on a later frame
        frame();
        ASSERT_TRUE(call.done());
        EXPECT_TRUE(call.reply().network_error);
    }
    // "/to-file" is one of the fixture's routes, so even this request, which does reach the
    // server, keeps hits() at 0.
    EXPECT_TRUE(finish(Http::get(at("/to-file"))).network_error);  // nor does a redirect leave them
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(Http_, AHostWithoutAnAddressIsAnsweredInProcessOnALaterFrame) {
    Http::serve_locally("game", echo);
    std::vector<HttpReply> replies;
    auto keep = [&](const HttpReply& reply) { replies.push_back(reply); };
    const HttpRequest request{.url = "https://game/status/404?FbId=7", .headers = {{"access-key", "k"}}};

    Http::send(request, keep);
    // The callback never runs inside send(), even though the handler is in the same process;
    // callers can rely on that order.
    EXPECT_TRUE(replies.empty());
    frame();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].http_error);
    EXPECT_EQ(replies[0].text, "GET /status/404?FbId=7 chunked=0 key=k body=");

    // With an address the same request goes out through the network, to the same handler behind a real server.
    Http::set_address("game", server.address());
    finish(Http::send(request, keep));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].status, 404);
    // The texts can be equal because path_of() drops scheme and host, the parts in which the two
    // requests differ. The single hit below shows that the first one never reached the server.
    EXPECT_EQ(replies[1].text, replies[0].text);
    EXPECT_EQ(server.hits(), 1);
}

TEST_F(Http_, ALocalHostKeepsItsDelayAndTheRequestsTimeOut) {
    // Both requests face a delay of 0.5 s. After 0.3 s the hasty one is past its limit of 0.25 s
    // and has failed, while the patient one still waits; after 0.6 s the delay is over and it
    // succeeds.
    Http::serve_locally("slow", echo, {.delay = 0.5f});
    HttpCall patient = Http::get("https://slow/status/200");
    HttpCall hasty = Http::get("https://slow/status/200", 0.25f);
    run(0.3f);
    EXPECT_FALSE(patient.done());
    ASSERT_TRUE(hasty.done());
    EXPECT_TRUE(hasty.reply().network_error);
    run(0.3f);
    ASSERT_TRUE(patient.done());
    EXPECT_TRUE(patient.reply().ok());
}

struct Fetcher : Component {
    std::string got;
    // The request is taken by value so that it lives in the coroutine's own frame; a reference to
    // the caller's temporary would dangle once the routine is suspended.
    Routine IEFetch(HttpRequest request) {
        HttpReply reply = co_await Http::send(std::move(request));
        got = reply.text;
    }
};

TEST_F(Http_, ARoutineAwaitsItsReplyAndARequestOutlivesItsRoutine) {
    Fetcher& fetcher = Object::create("fetcher").add<Fetcher>();
    fetcher.start_routine(fetcher.IEFetch({.url = at("/status/200")}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fetcher.got.empty() && std::chrono::steady_clock::now() < deadline) frame();
    EXPECT_EQ(fetcher.got, "GET /status/200 chunked=0 key= body=");

    Object& host = Object::create("host");
    Fetcher& gone = host.add<Fetcher>();
    // The host is destroyed before a frame has run, with the request already sent. The routine
    // must go with its component, since resuming it would write to a destroyed `got`, yet the PUT
    // still has to arrive: it is the second of the two hits.
    gone.start_routine(gone.IEFetch({.method = "PUT", .url = at("/status/200"), .body = "{}"}));
    Object::destroy(host);
    frame();
    EXPECT_EQ(Routines::count(), 0u);
    while (Http::pending() > 0 && std::chrono::steady_clock::now() < deadline) frame();
    EXPECT_EQ(server.hits(), 2);
    EXPECT_EQ(callback_errors(), 0);
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST(HttpLogs, AnAddressIsLoggedWithItsKeyParameterMasked) {
    struct Case {
        const char* url;
        const char* logged;
    };
    // The parameter's name must match in full, so "myapikey" stays readable. Masking ends at the
    // next "&", which keeps "b=2" and the fragment.
    for (const Case& c : {Case{"https://c.example:8443/?apikey=SECRET", "https://c.example:8443/?apikey=***"},
                          Case{"https://c.example/?a=1&apikey=S&b=2#f", "https://c.example/?a=1&apikey=***&b=2#f"},
                          Case{"https://c.example/?myapikey=1", "https://c.example/?myapikey=1"},
                          Case{"https://c.example/path", "https://c.example/path"}})
        EXPECT_EQ(loggable_url(c.url), c.logged) << c.url;
}

}  // namespace
}  // namespace gb
