/*
 * Builds the text that requests carry: JSON bodies, the ASCII form of a body, and escaped query
 * values. JsonString is the base of both object writers, MemberList for string members and Record
 * for typed ones. The functions work byte by byte on UTF-8 and keep no state apart from the text
 * that a Record gathers.
 */
#include "net/torvo/wire.h"

#include <fmt/format.h>

namespace gb::torvo {

namespace {
// Explicit ranges keep the answer independent of the locale, which isalnum would not.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}
}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Compared as unsigned, so that the bytes of a multi-byte character are not taken for
        // negative values below 0x20; they pass through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20)
                    out += fmt::format("\\u{:04x}", c);
                else
                    out += ch;
        }
    }
    return out + "\"";
}

std::string MemberList(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    std::string out = "{";
    for (const auto& [name, value] : members) {
        // A size of 1 means that only the opening brace is there, so the first member gets no
        // comma.
        if (out.size() > 1) out += ',';
        out += JsonString(name) + ':' + JsonString(value);
    }
    return out + "}";
}

void Record::Name(std::string_view name) {
    if (m_json.size() > 1) m_json += ',';
    m_json += JsonString(name) + ':';
}

Record& Record::Text(std::string_view name, std::string_view value) {
    Name(name);
    m_json += JsonString(value);
    return *this;
}

Record& Record::Number(std::string_view name, int64_t value) {
    Name(name);
    m_json += std::to_string(value);
    return *this;
}

// The shortest text that reads back as the same float.
Record& Record::Float(std::string_view name, float value) {
    Name(name);
    m_json += fmt::format("{}", value);
    return *this;
}

// Bytes 0x80 to 0xBF are dropped, so "é" (C3 A9) becomes one '?'. JSON punctuation and escapes are
// ASCII and survive, which lets this run on a finished body.
std::string ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c >= 0xC0)  // the first byte of a character; its continuation bytes are dropped
            out += '?';
    }
    return out;
}

// A comma is encoded too, as %2C, which is why lists go through EscapeIdList.
std::string EscapeQueryValue(std::string_view value) {
    std::string out;
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c))
            out += ch;
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string EscapeIdList(std::string_view ids) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t comma = ids.find(',', start);
        // Past the last comma the count is larger than the rest, and substr stops at the end.
        out += EscapeQueryValue(ids.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        out += ',';
        start = comma + 1;
    }
    return out;
}

// With no transport error text, a status of 404 gives "HTTP/1.1 404".
std::string ErrorText(const HttpReply& reply) {
    if (!reply.error.empty()) return reply.error;
    return fmt::format("HTTP/1.1 {}", reply.status);
}

}  // namespace gb::torvo
