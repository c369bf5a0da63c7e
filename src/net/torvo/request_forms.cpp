#include "net/json_helper.h"
#include "net/torvo/wire.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/net/http.h"

namespace gb::torvo {

namespace {
// The transport's own limit, far beyond any reply that the game waits for; it only frees a connection that hangs.
constexpr float kTransportLimit = 60;
// Replies are logged up to this many bytes.
constexpr size_t kLoggedReplyBytes = 2048;

// A reply as the log shows it: cut short, and without control characters that a junk reply may hold.
std::string Shortened(const std::string& text, bool pretty = false) {
    const std::string_view start = std::string_view(text).substr(0, kLoggedReplyBytes);
    // Only the start is indented: indenting a whole reply of deep brackets would grow with the square of its length.
    std::string shown = pretty ? JsonHelper::FormatJson(start).substr(0, kLoggedReplyBytes) : std::string(start);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') c = '?';
    if (text.size() > kLoggedReplyBytes) shown += fmt::format("... ({} bytes)", text.size());
    return shown;
}

void LogReply(const std::string& text) {
    log::info("{}", Shortened(text));
}

void HandleWrite(const HttpReply& reply, const WriteRules& rules) {
    if (reply.network_error || (rules.error_status_fails && reply.http_error)) {
        log::warn("{}", ErrorText(reply));
        return;
    }
    using Order = WriteRules::Order;
    const bool call = rules.callback && rules.order != Order::Log;
    if (rules.order == Order::LogThenCallback) LogReply(reply.text);
    if (call) rules.callback(reply.text);
    if (rules.order == Order::Log || rules.order == Order::CallbackThenLog) LogReply(reply.text);
}
}  // namespace

Routine PutWrite(std::string url, std::string body, WriteRules rules) {
    HttpCall call = Http::send({.method = "PUT",
                                .url = std::move(url),
                                .headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}},
                                .body = rules.encoding == Encoding::Ascii ? ToAscii(body) : std::move(body),
                                .timeout = kTransportLimit});
    co_await call;
    HandleWrite(call.reply(), rules);
}

Routine PolledRead(std::string url, Torvo::WebCallback success, Torvo::WebCallback error) {
    HttpCall call = Http::send({.url = std::move(url), .timeout = kTransportLimit});
    float waited = 0;
    while (!call.done() && waited < Torvo::TimeOut) {
        waited += Time::delta;
        co_await next_frame();
    }
    // The limit comes first: a reply in the frame that reaches it is late.
    const bool timed_out = waited >= Torvo::TimeOut;
    if (timed_out || !call.reply().ok()) {
        if (error) {
            error(timed_out && !call.done() ? HttpReply{.error = "Timeout", .network_error = true} : call.reply());
        } else if (timed_out) {
            log::error("---ERROR RESPONE---: Timeout");
        } else {
            log::error("---ERROR RESPONE---: {}", ErrorText(call.reply()));
        }
    } else if (success) {
        success(call.reply());
    } else {
        log::info("{}", Shortened(call.reply().text, true));
    }
}

Routine Nothing() {
    co_return;
}

Routine PlainRead(std::string url, Torvo::TextCallback callback) {
    HttpCall call = Http::send({.url = std::move(url), .timeout = kTransportLimit});
    co_await call;
    const HttpReply& reply = call.reply();
    if (reply.network_error) {
        log::warn("{}", ErrorText(reply));
    } else if (callback) {
        callback(reply.text);
    } else {
        LogReply(reply.text);
    }
}

}  // namespace gb::torvo
