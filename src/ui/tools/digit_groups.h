#pragma once
// Digits split into groups of three from the right by a separator: "1234567" with ',' reads "1,234,567".

#include <string>
#include <string_view>

namespace gb {

inline std::string group_digits(std::string_view digits, char separator) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace gb
