/*
 * Routes each request to curl or to an in-process handler and delivers the replies from poll. send
 * registers poll with the loop on first use, shows the request to the observer and passes it to
 * route, which starts a curl transfer or queues a LocalCall. poll gathers finished calls from both
 * sources before it runs their callbacks, so a callback may send again. Requests, host tables and
 * the observer live in one State, and host names are lowercased before they are stored or looked
 * up.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/base/log.h"
#include "platform/core/errors.h"
#include "platform/core/loop.h"
#include "platform/core/time.h"
#include "platform/net/curl_transfers.h"

namespace gb {

namespace {
using CallPtr = std::shared_ptr<detail::HttpCallState>;

// A request that is answered without curl: by a local handler, or refused before it went out.
struct LocalCall {
    HttpRequest request;
    CallPtr call;
    HttpHandler handler;  // empty: reply is already filled in
    HttpReply reply;
    // The frame of sending; the answer is held back until a later one, even with no delay.
    int64_t sent_frame;
    double due;
    double deadline;  // 0: none
};

struct LocalHost {
    HttpHandler handler;
    LocalHostOptions options;
};

struct State {
    std::map<std::string, std::string> addresses;
    std::map<std::string, LocalHost> locals;
    std::vector<LocalCall> local_calls;
    std::function<void(const HttpRequest&)> observer;
    CurlTransfers curl;
    // Stays set through reset, so that a later send does not register poll a second time.
    bool polled_by_loop = false;
};

State& state() {
    static State s;
    return s;
}

std::string lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A parsed address; curl's own parser, so that what is checked here is what curl will fetch.
class Url {
public:
    explicit Url(const std::string& text) : m_url(curl_url()) {
        // The flag lets an address with a scheme unknown to curl still parse; route does its own
        // check of the scheme.
        m_valid = curl_url_set(m_url, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    }
    ~Url() { curl_url_cleanup(m_url); }
    Url(const Url&) = delete;
    Url& operator=(const Url&) = delete;

    bool valid() const { return m_valid; }
    // Gives an empty string for a part the address lacks, such as an unstated port. Curl allocates
    // the text, so it is copied and then freed with curl_free.
    std::string part(CURLUPart which) const {
        char* text = nullptr;
        if (curl_url_get(m_url, which, &text, 0) != CURLUE_OK) return {};
        std::string copy(text);
        curl_free(text);
        return copy;
    }
    void set(CURLUPart which, const std::string& value) {
        // A null value clears the part. When a host's address states no port, this removes the
        // port of the original request instead of leaving it in place.
        curl_url_set(m_url, which, value.empty() ? nullptr : value.c_str(), CURLU_NON_SUPPORT_SCHEME);
    }
    std::string text() const { return part(CURLUPART_URL); }

private:
    CURLU* m_url;
    bool m_valid = false;
};

HttpReply failure(const std::string& url, std::string error) {
    HttpReply reply;
    reply.url = url;
    reply.network_error = true;
    reply.error = std::move(error);
    return reply;
}

void answer_later(HttpRequest request, CallPtr call, HttpHandler handler, HttpReply reply, float delay) {
    const double now = Time::unscaled_time;
    // For a request sent at 10.0 with a timeout of 2 the deadline is 12.0.
    const double deadline = request.timeout > 0 ? now + request.timeout : 0;
    state().local_calls.push_back({std::move(request), std::move(call), std::move(handler), std::move(reply),
                                   Time::frame, now + delay, deadline});
}

// Decides who answers. An address set for the host wins over a local handler, and a host with
// neither goes to the network as it stands.
void route(HttpRequest request, CallPtr call) {
    auto& s = state();
    Url url(request.url);
    const std::string scheme = lower(url.part(CURLUPART_SCHEME));
    if (!url.valid() || (scheme != "http" && scheme != "https")) {
        // Built before the call below, which moves the request away and its url with it.
        HttpReply refused = failure(request.url, "not an http or https address");
        answer_later(std::move(request), std::move(call), {}, std::move(refused), 0);
        return;
    }
    const std::string host = lower(url.part(CURLUPART_HOST));
    if (auto address = s.addresses.find(host); address != s.addresses.end()) {
        Url target(address->second);
        if (!target.valid()) {
            HttpReply refused = failure(request.url, "the address set for " + host + " is not one");
            answer_later(std::move(request), std::move(call), {}, std::move(refused), 0);
            return;
        }
        url.set(CURLUPART_SCHEME, target.part(CURLUPART_SCHEME));
        url.set(CURLUPART_HOST, target.part(CURLUPART_HOST));
        url.set(CURLUPART_PORT, target.part(CURLUPART_PORT));
        s.curl.start(request, url.text(), std::move(call));
    } else if (auto local = s.locals.find(host); local != s.locals.end()) {
        const float delay = local->second.options.delay;
        // The handler is copied into the queued call, so replacing or removing the local host
        // later does not affect requests already sent.
        answer_later(std::move(request), std::move(call), local->second.handler, {}, delay);
    } else {
        s.curl.start(request, url.text(), std::move(call));
    }
}

// The local handler's answer, held to the same rules as one from the network.
HttpReply run_handler(LocalCall& local) {
    HttpReply reply;
    try {
        reply = local.handler(local.request);
    } catch (...) {
        report_error("local handler for " + loggable_url(local.request.url), std::current_exception());
        return failure(local.request.url, "the local handler failed");
    }
    reply.url = local.request.url;
    if (reply.text.size() > local.request.max_reply_bytes)
        return failure(reply.url, "reply larger than " + std::to_string(local.request.max_reply_bytes) + " bytes");
    return reply;
}

void take_local_answers(std::vector<CallPtr>& finished) {
    auto& calls = state().local_calls;
    // Ready calls are moved out first, because a handler that sends a request may append to
    // local_calls while this loop runs.
    std::vector<LocalCall> ready;
    std::erase_if(calls, [&](LocalCall& local) {
        // Ends the wait at the deadline when the answer would come after it. With a deadline of 12
        // and an answer due at 15 the call is ready at 12; one due at 11 is answered normally,
        // even if this first runs at 13.
        const bool timed_out =
            local.deadline > 0 && Time::unscaled_time >= local.deadline && local.due > local.deadline;
        if (local.sent_frame >= Time::frame || (Time::unscaled_time < local.due && !timed_out)) return false;
        ready.push_back(std::move(local));
        return true;
    });
    // Handlers may send requests of their own; those wait for a later frame.
    for (auto& local : ready) {
        if (local.handler) {
            // The handler runs even for a request that has timed out, and its answer is then
            // discarded.
            HttpReply answer = run_handler(local);
            const bool timed_out = local.deadline > 0 && local.due > local.deadline;
            local.reply = timed_out ? failure(local.request.url, "timed out") : std::move(answer);
        }
        local.call->reply = std::move(local.reply);
        finished.push_back(std::move(local.call));
    }
}

// Marks the call done before the callback, so that reply() already works inside it. The callback
// is moved out of the state first, so it runs once and what it captured is released when this
// returns.
void deliver(const CallPtr& call) {
    HttpReply& reply = call->reply;
    reply.http_error = !reply.network_error && reply.status >= 400;
    call->done = true;
    auto on_done = std::move(call->on_done);
    call->on_done = nullptr;
    if (on_done) guarded("http reply from " + loggable_url(reply.url), [&] { on_done(reply); });
}
}  // namespace

// Copies the address piece by piece, replacing each matching value. In "h?apikey=xy&b=2" the name
// is found at 2 and the value spans 9 to 11, which gives "h?apikey=***&b=2". Names are compared
// with case.
std::string masked_query(std::string_view url, std::string_view parameter) {
    constexpr std::string_view kMask = "***";
    const std::string key = std::string(parameter) + "=";
    std::string masked;
    size_t from = 0;
    for (size_t at = url.find(key); at != std::string_view::npos; at = url.find(key, at + 1)) {
        // A match counts as a parameter only right after '?' or '&', so "myapikey=" is left alone.
        if (at == 0 || (url[at - 1] != '?' && url[at - 1] != '&')) continue;
        const size_t value = at + key.size();
        const size_t end = std::min(url.find_first_of("&#", value), url.size());
        masked.append(url.substr(from, value - from)).append(kMask);
        from = end;
        // The loop searches from at + 1, which is the end of the value just masked.
        at = end - 1;
    }
    masked.append(url.substr(std::min(from, url.size())));
    return masked;
}

// The view points into headers, so it is valid only while they live unchanged.
std::string_view find_header(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    return {};
}

const HttpReply& HttpCall::reply() const {
    // A default-constructed call reports done() but has no reply, so it throws here as well.
    if (!m_state || !m_state->done) throw std::logic_error("the reply of an HTTP request that has not finished");
    return m_state->reply;
}

HttpCall Http::send(HttpRequest request) {
    return send(std::move(request), nullptr);
}

HttpCall Http::send(HttpRequest request, std::function<void(const HttpReply&)> on_done) {
    auto& s = state();
    if (!s.polled_by_loop) {
        Loop::add_system(Loop::Stage::Input, "http", &Http::poll);
        s.polled_by_loop = true;
    }
    // Must come before route, which moves the request away.
    if (s.observer) guarded("http observer", [&] { s.observer(request); });
    auto call = std::make_shared<detail::HttpCallState>();
    call->on_done = std::move(on_done);
    route(std::move(request), call);
    return HttpCall(call);
}

HttpCall Http::get(std::string url, float timeout) {
    return send({.url = std::move(url), .timeout = timeout});
}

void Http::set_address(const std::string& host, std::string address) {
    if (address.empty()) {
        state().addresses.erase(lower(host));
    } else {
        state().addresses[lower(host)] = std::move(address);
    }
}

void Http::serve_locally(const std::string& host, HttpHandler handler, LocalHostOptions options) {
    if (!handler) {
        state().locals.erase(lower(host));
    } else {
        state().locals[lower(host)] = {std::move(handler), options};
    }
}

bool Http::serves_locally(const std::string& host) {
    return state().locals.contains(lower(host));
}

void Http::set_observer(std::function<void(const HttpRequest&)> observer) {
    state().observer = std::move(observer);
}

void Http::poll() {
    // Holds the call states alive until their callbacks have run. Replies from curl are delivered
    // before local ones.
    std::vector<CallPtr> finished;
    state().curl.poll(finished);
    take_local_answers(finished);
    for (const auto& call : finished) deliver(call);
}

size_t Http::pending() {
    return state().curl.count() + state().local_calls.size();
}

// Callbacks of dropped requests do not run, and an HttpCall still held for one stays not done.
void Http::reset() {
    auto& s = state();
    s.curl.clear();
    s.local_calls.clear();
    s.addresses.clear();
    s.locals.clear();
    s.observer = nullptr;
}

}  // namespace gb
