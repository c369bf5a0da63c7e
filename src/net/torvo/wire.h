#pragma once
// What the game-server client puts on the wire, and its three request forms. Internal to the client's sources.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "net/torvo.h"

namespace gb::torvo {

enum class Encoding { Utf8, Ascii };

// A JSON string literal of text: quote, backslash and control characters escaped.
std::string JsonString(std::string_view text);
// A compact object whose every value is a JSON string, members in the given order.
std::string MemberList(std::initializer_list<std::pair<std::string_view, std::string_view>> members);
// A serialised record: members in the order written, texts as JSON strings, numbers as JSON numbers.
class Record {
public:
    Record& Text(std::string_view name, std::string_view value);
    Record& Number(std::string_view name, int64_t value);
    Record& Float(std::string_view name, float value);
    std::string Json() const { return m_json + "}"; }

private:
    void Name(std::string_view name);
    std::string m_json = "{";
};

// Every character outside 7-bit ASCII becomes one question mark.
std::string ToAscii(std::string_view utf8);
// A query value with everything but unreserved characters percent-encoded; ordinary ids stay as they are.
std::string EscapeQueryValue(std::string_view value);
// The same for a list of ids, keeping the commas between them.
std::string EscapeIdList(std::string_view ids);
// What to log when a request failed: the transport's error, or the status that counted as one.
std::string ErrorText(const HttpReply& reply);

// How a write treats its reply.
struct WriteRules {
    Encoding encoding = Encoding::Utf8;
    bool error_status_fails = false;  // an HTTP error status is logged as a failure and goes nowhere else
    enum class Order { Log, CallbackThenLog, LogThenCallback, Callback } order = Order::Log;
    Torvo::TextCallback callback;
};

// PUT of the body with the JSON headers; waits for the transport and hands the reply over by the rules.
Routine PutWrite(std::string url, std::string body, WriteRules rules);
// GET polled once a frame for at most Torvo::TimeOut seconds of game time.
Routine PolledRead(std::string url, Torvo::WebCallback success, Torvo::WebCallback error);
// A task that sends nothing.
Routine Nothing();
// GET that waits for the transport; a network failure is logged, any other reply goes to the callback.
Routine PlainRead(std::string url, Torvo::TextCallback callback);

}  // namespace gb::torvo
