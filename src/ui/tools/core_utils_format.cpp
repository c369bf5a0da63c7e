// Number and text formats of CoreUtils, in the game's culture (a point for decimals).

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/ui/unicode.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
// One separator between every group of three characters counted from the right.
std::string group_digits(std::string text, char separator) {
    for (ptrdiff_t at = static_cast<ptrdiff_t>(text.size()) - 3; at > 0; at -= 3)
        text.insert(static_cast<size_t>(at), 1, separator);
    return text;
}

// The general number format: at most seven significant digits and no trailing zeros.
std::string general(float value) {
    return fmt::format("{:.7g}", value);
}

constexpr int kThousandsFrom = 10001, kThousandsTo = 999999, kMillionsFrom = 1000001;
}  // namespace

std::string CoreUtils::ConvertLongtoString(int64_t number) {
    // Only the digits are grouped; a minus sign stays in front.
    const std::string digits = std::to_string(number);
    if (number < 0) return "-" + group_digits(digits.substr(1), ',');
    return group_digits(digits, ',');
}

std::string CoreUtils::ConvertToMoneyString(std::string_view str) {
    return group_digits(std::string(str), '.');
}

std::string CoreUtils::ConvertMoney(int gold) {
    if (gold >= kThousandsFrom && gold <= kThousandsTo) return general(static_cast<float>(gold) / 1000.0f) + " K";
    if (gold >= kMillionsFrom) return general(static_cast<float>(gold) / 1000000.0f) + " M";
    return std::to_string(gold);
}

std::string CoreUtils::GetCompactNumber(float rawNumber) {
    if (rawNumber < 1000) return fmt::format("{:.0f}", std::floor(rawNumber));
    if (rawNumber < 1000000) return fmt::format("{:.1f}K", static_cast<double>(rawNumber / 1000));
    if (rawNumber < 1000000000) return fmt::format("{:.1f}M", static_cast<double>(rawNumber / 1000000));
    return fmt::format("{:.1f}B", static_cast<double>(rawNumber / 1000000000));
}

std::string CoreUtils::CapitalizeFirstLetter(std::string_view s) {
    if (s.empty()) return std::string(s);
    const std::string first = unicode::substr(s, 0, 1);
    return unicode::upper(first) + std::string(s.substr(first.size()));
}

}  // namespace gb
