#pragma once
// What goes out and what comes back. Bodies are raw bytes (UTF-8 text in practice); times are real seconds.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first value of a header, names compared without case; empty when missing.
std::string_view find_header(const HttpHeaders& headers, std::string_view name);

// The address with the value of every query parameter of that name shown as "***", for logs.
std::string masked_query(std::string_view url, std::string_view parameter);
// The address as the engine logs it: the "apikey" parameter, which carries a key, masked.
inline std::string loggable_url(std::string_view url) {
    return masked_query(url, "apikey");
}

struct HttpRequest {
    static constexpr size_t kDefaultReplyCap = 8u << 20;

    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Sends the body in chunks of unstated total length.
    bool chunked = false;
    // 0: no limit of its own.
    float timeout = 0;
    // A longer reply is a network failure.
    size_t max_reply_bytes = kDefaultReplyCap;
};

struct HttpReply {
    std::string url;
    int status = 0;  // 0 when no reply came
    HttpHeaders headers;
    std::string text;
    std::string error;           // what went wrong, for the log; empty on success
    bool network_error = false;  // no connection, time-out, reply too long, refused address
    bool http_error = false;     // a reply came, with a status of 400 or more

    bool ok() const { return !network_error && !http_error; }
    std::string_view header(std::string_view name) const { return find_header(headers, name); }
};

}  // namespace gb
