/*
 * Prepares addresses and replies for the log.
 */
#include "net/address_mask.h"

#include <fmt/format.h>

#include "platform/net/http_request.h"

namespace gb {

namespace {
constexpr size_t kLoggedReply = 1024;
}  // namespace

std::string MaskApiKey(std::string_view url) {
    return loggable_url(url);
}

// The limit counts bytes: 1024 pass whole, while 1030 give the first 1024 and "... (6 more
// bytes)".
std::string ShortenForLog(std::string_view text) {
    if (text.size() <= kLoggedReply) return std::string(text);
    return fmt::format("{}... ({} more bytes)", text.substr(0, kLoggedReply), text.size() - kLoggedReply);
}

}  // namespace gb
