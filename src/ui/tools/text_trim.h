#pragma once
// White space at the ends of a text, as the parsers and key names drop it.

#include <string_view>

namespace gb {

inline std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace gb
