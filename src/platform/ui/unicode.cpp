/*
 * Converts between UTF-8 bytes and 32-bit code points with utf8proc. The string operations share
 * one path: decode the whole input, work on code points, encode the result. Invalid input is
 * therefore not passed through: each undecodable byte comes back as the three bytes of U+FFFD.
 */
#include "platform/ui/unicode.h"

#include <utf8proc.h>

namespace gb::unicode {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::u32string decode(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t character = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &character);
        if (used <= 0) {
            out.push_back(kReplacement);
            // Skipping one byte keeps the loop moving: the bytes 61 FF 62 decode to a, U+FFFD and
            // b.
            used = 1;
        } else {
            out.push_back(static_cast<char32_t>(character));
        }
        bytes += used;
        left -= used;
    }
    return out;
}

std::string encode(char32_t character) {
    // UTF-8 needs at most four bytes; surrogates and values above 0x10FFFF are replaced before
    // encoding.
    utf8proc_uint8_t buffer[4];
    const auto cp = utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))
                        ? static_cast<utf8proc_int32_t>(character)
                        : static_cast<utf8proc_int32_t>(kReplacement);
    const auto used = utf8proc_encode_char(cp, buffer);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(used));
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += encode(c);
    return out;
}

size_t length(std::string_view utf8) {
    return decode(utf8).size();
}

std::string substr(std::string_view utf8, size_t start, size_t count) {
    const std::u32string text = decode(utf8);
    // The view's substr throws when start is past the end; a count that is too large is merely cut
    // to what is left.
    if (start >= text.size()) return {};
    return encode(std::u32string_view(text).substr(start, count));
}

std::string truncate(std::string_view utf8, size_t count) {
    return substr(utf8, 0, count);
}

std::string drop_last(std::string_view utf8) {
    std::u32string text = decode(utf8);
    // This removes one code point, so an e followed by a combining accent loses only the accent.
    if (!text.empty()) text.pop_back();
    return encode(text);
}

char32_t upper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

std::string upper(std::string_view utf8) {
    std::u32string text = decode(utf8);
    for (char32_t& c : text) c = upper(c);
    return encode(text);
}

std::string lower(std::string_view utf8) {
    std::u32string text = decode(utf8);
    for (char32_t& c : text) c = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
    return encode(text);
}

}  // namespace gb::unicode
