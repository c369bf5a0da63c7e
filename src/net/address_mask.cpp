#include "net/address_mask.h"

#include <fmt/format.h>

namespace gb {

namespace {
constexpr std::string_view kKeyParameter = "apikey=";
constexpr std::string_view kMask = "***";
constexpr size_t kLoggedReply = 1024;

bool starts_parameter(std::string_view url, size_t at) {
    return at > 0 && (url[at - 1] == '?' || url[at - 1] == '&');
}
}  // namespace

std::string MaskApiKey(std::string_view url) {
    std::string masked;
    size_t from = 0;
    for (size_t at = url.find(kKeyParameter); at != std::string_view::npos; at = url.find(kKeyParameter, at + 1)) {
        if (!starts_parameter(url, at)) continue;
        const size_t value = at + kKeyParameter.size();
        const size_t end = std::min(url.find_first_of("&#", value), url.size());
        masked.append(url.substr(from, value - from)).append(kMask);
        from = end;
        at = end - 1;
    }
    masked.append(url.substr(std::min(from, url.size())));
    return masked;
}

std::string ShortenForLog(std::string_view text) {
    if (text.size() <= kLoggedReply) return std::string(text);
    return fmt::format("{}... ({} more bytes)", text.substr(0, kLoggedReply), text.size() - kLoggedReply);
}

}  // namespace gb
