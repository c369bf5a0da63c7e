#include "sandbox/request_parts.h"

#include <charconv>

namespace gb::sandbox {

namespace {
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percent_decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hexadecimal digits; "%zz" or a cut-off "%4" is copied as it stands.
        // "a%2Bb+c" gives "a+b c", since a decoded plus is not looked at again.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

std::string_view after_authority(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return url;
    const size_t slash = url.find('/', scheme + 3);
    return slash == std::string_view::npos ? std::string_view("/") : url.substr(slash);
}
}  // namespace

std::string path_of(std::string_view url) {
    const std::string_view rest = after_authority(url);
    return std::string(rest.substr(0, rest.find('?')));
}

std::string script_of(std::string_view url) {
    const std::string path = path_of(url);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

std::map<std::string, std::string> query_of(std::string_view url) {
    std::map<std::string, std::string> values;
    const size_t mark = url.find('?');
    if (mark == std::string_view::npos) return values;
    std::string_view query = url.substr(mark + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t equals = pair.find('=');
        // Decoded after the split, so "%26" and "%3D" stay part of a value. "a=1&b&a=2" gives "2"
        // for a, as the last one wins, and an empty text for b.
        values[percent_decoded(pair.substr(0, equals))] =
            equals == std::string_view::npos ? std::string() : percent_decoded(pair.substr(equals + 1));
        // Without this the loop would not end: npos + 1 is 0, so remove_prefix would take nothing
        // off.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return values;
}

nlohmann::json body_of(const HttpRequest& request) {
    auto parsed = nlohmann::json::parse(request.body, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

std::string text_of(const nlohmann::json& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<int64_t>());
    return {};
}

int64_t number_of(const nlohmann::json& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end()) return 0;
    if (found->is_number_integer()) return found->get<int64_t>();
    if (!found->is_string()) return 0;
    const auto& text = found->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "-12" gives -12, while "12x", "+5" and a value beyond
    // int64_t give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

HttpReply json_reply(int status, const nlohmann::json& body) {
    return {.status = status,
            .headers = {{"Content-Type", "application/json"}},
            .text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpReply text_reply(int status, std::string text) {
    return {.status = status, .headers = {{"Content-Type", "text/plain"}}, .text = std::move(text)};
}

}  // namespace gb::sandbox
