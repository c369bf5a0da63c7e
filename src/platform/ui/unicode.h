#pragma once
// Text as Unicode characters (code points) rather than bytes: cutting, counting, typing and changing case never split
// a character. Invalid UTF-8 bytes read as U+FFFD.

#include <string>
#include <string_view>

namespace gb::unicode {

std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view text);
std::string encode(char32_t character);

// Characters, not bytes.
size_t length(std::string_view utf8);
// Up to count characters from the start-th one; out-of-range parts are empty.
std::string substr(std::string_view utf8, size_t start, size_t count = std::u32string::npos);
// The first count characters.
std::string truncate(std::string_view utf8, size_t count);
// Drops the last character, if any.
std::string drop_last(std::string_view utf8);

std::string upper(std::string_view utf8);
std::string lower(std::string_view utf8);
char32_t upper(char32_t character);

}  // namespace gb::unicode
