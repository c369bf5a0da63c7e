#pragma once
// The HTTP client. Nothing here blocks: requests move on once a frame, on the loop's Input stage, and every reply
// (success, error status or network failure) is handed over on a later frame, on the main thread. A request once sent
// goes out and completes even when whoever sent it is gone; its reply then goes nowhere. Only http and https are
// spoken, with certificate checks on.
//
//     HttpReply reply = co_await Http::send({.method = "PUT", .url = address, .body = json, .timeout = 5});
//     if (reply.network_error) log::warn("{}: {}", reply.url, reply.error);
//
// Hosts: a host name can be given an address ("game" -> "https://game.example:8443"), which replaces the scheme, host
// and port of every request to it; a host without an address but with a local handler is answered in-process, and no
// port is opened.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/routine.h"
#include "platform/net/http_request.h"

namespace gb {

namespace detail {
struct HttpCallState {
    HttpReply reply;
    bool done = false;
    std::function<void(const HttpReply&)> on_done;
};
}  // namespace detail

// A request under way: poll it, or co_await it in a routine to get its reply.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<detail::HttpCallState> state) : m_state(std::move(state)) {}

    bool done() const { return !m_state || m_state->done; }
    // Complete once done.
    const HttpReply& reply() const;

    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const {
        awaiting.promise().state->waiting = wait::Condition{[state = m_state] { return state->done; }};
    }
    HttpReply await_resume() const { return reply(); }

private:
    std::shared_ptr<detail::HttpCallState> m_state;
};

// Answers a request in-process; what it throws becomes a network failure.
using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

struct LocalHostOptions {
    float delay = 0;  // real seconds before the answer; a request's time-out still applies
};

class Http {
public:
    static HttpCall send(HttpRequest request);
    // on_done runs guarded on the main thread. Capture a Ref rather than a raw pointer to a scene object.
    static HttpCall send(HttpRequest request, std::function<void(const HttpReply&)> on_done);
    // A plain GET to poll.
    static HttpCall get(std::string url, float timeout = 0);

    // An empty address removes it.
    static void set_address(const std::string& host, std::string address);
    // An empty handler removes it.
    static void serve_locally(const std::string& host, HttpHandler handler, LocalHostOptions options = {});
    // Whether a local handler answers the host.
    static bool serves_locally(const std::string& host);
    // Sees every request as sent, before its host is resolved.
    static void set_observer(std::function<void(const HttpRequest&)> observer);

    // Moves every request on; the loop's Input stage calls it, tests may too.
    static void poll();
    // Requests not yet answered.
    static size_t pending();
    // Drops every request, address, handler and observer.
    static void reset();
};

}  // namespace gb
