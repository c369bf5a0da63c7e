/*
 * Writes a whole number with the separator of the player's language, which is asked of the manager
 * at each call. The sign is split off first, so padding and grouping work on digits alone.
 */
#include "ui/localization/numbers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr std::string_view kNoBreakSpace = "\u00a0";

// In the order of LanguageChoose.
constexpr std::array<std::string_view, kLanguageNames.size()> kSeparators = {
    ",",            // English
    ".",            // Portuguese
    ".",            // Spanish
    ",",            // Japanese
    ",",            // Korean
    ".",            // German
    kNoBreakSpace,  // French
    ",",            // Taiwanese
    ".",            // Vietnamese
};

LanguageChoose players_language() {
    LocalizationManager* words = LocalizationManager::instance.get();
    return words ? words->GetCurrentLanguage() : LanguageChoose::English;
}
}  // namespace

// The language is used as an index unchecked, so it must be one of the enumeration's values, in
// the table's order.
std::string_view digit_group_separator(LanguageChoose language) {
    return kSeparators[static_cast<size_t>(language)];
}

std::string grouped_number(int64_t value, NumberOptions options) {
    // Through unsigned so that the smallest value has a magnitude too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The width counts digits without the sign: -7 with two digits gives "-07". A min_digits below
    // 1 is raised to 1.
    const std::string digits = fmt::format("{:0{}}", magnitude, std::max(options.min_digits, 1));
    const std::string_view separator = digit_group_separator(players_language());
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right: in "12420" three digits remain at i = 2, giving
        // "12,420". The test on i keeps "420" from starting with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace gb
