#pragma once
// Texts that carry values: an amount of time with the short unit of the player's language, and any text whose
// "{0}", "{1}" stand for values. Without a loaded language they read as in English.

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/localization/key.h"

namespace gb {

// The text of the id in the current language, "{0}" replaced by the first value, "{1}" by the second, and so on.
std::string text_with(Key key, std::initializer_list<std::string_view> values);

// "10 Min", "2 Hr", "6d", as the language joins them ("10分", "2時間", "6日"); the amount as given ("1.5").
std::string minutes_text(std::string_view amount);
std::string hours_text(std::string_view amount);
std::string minutes_text(int minutes);
std::string hours_text(int hours);
std::string days_text(int days);
// Whole hours in hours ("2 Hr"), any other length in minutes ("90 Min").
std::string duration_text(int minutes);

}  // namespace gb
