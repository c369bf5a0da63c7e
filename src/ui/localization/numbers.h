#pragma once
// Whole numbers as the player's language writes them: the digits in groups of three with the language's separator
// ("12,420" in English, "12.420" in German, "12 420" with a no-break space in French). Without a language manager
// they read as in English.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/localization/language_choose.h"

namespace gb {

struct NumberOptions {
    int min_digits = 1;  // zeros in front up to this many digits: a score of 7 reads "07"
};

std::string_view digit_group_separator(LanguageChoose language);
std::string grouped_number(int64_t value, NumberOptions options = {});

}  // namespace gb
