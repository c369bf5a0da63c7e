/*
 * Splits a locale into lower-case subtags and matches the first against the game's language codes.
 * Chinese is decided apart, from its script and region, and a code found nowhere falls back to
 * English.
 */
#include "ui/localization/device_language.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace gb {

namespace {

// English needs no entry, being the fallback.
constexpr std::array<std::pair<std::string_view, LanguageChoose>, 7> kByLanguageCode = {{
    {"fr", LanguageChoose::French},
    {"de", LanguageChoose::German},
    {"ja", LanguageChoose::Japanese},
    {"ko", LanguageChoose::Korean},
    {"pt", LanguageChoose::Portuguese},
    {"es", LanguageChoose::Spanish},
    {"vi", LanguageChoose::Vietnamese},
}};
constexpr std::array<std::string_view, 3> kTraditionalRegions = {"tw", "hk", "mo"};

// "zh_Hant_TW.UTF-8@x" gives "zh", "hant", "tw", in lower case.
std::vector<std::string> subtags(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    // One empty part to begin with, so parts[0] exists even for an empty locale.
    std::vector<std::string> parts(1);
    for (char c : locale) {
        if (c == '_' || c == '-')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return parts;
}

// A script outranks the region, so all later subtags are searched for one first: "zh_Hans_HK" is
// not traditional although "hk" is in the list, while "zh_TW" is.
bool traditional_chinese(const std::vector<std::string>& parts) {
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hant") return true;
        if (parts[i] == "hans") return false;
    }
    for (size_t i = 1; i < parts.size(); ++i)
        for (std::string_view region : kTraditionalRegions)
            if (parts[i] == region) return true;
    return false;
}

}  // namespace

LanguageChoose language_of_locale(std::string_view locale) {
    const std::vector<std::string> parts = subtags(locale);
    if (parts[0] == "zh") return traditional_chinese(parts) ? LanguageChoose::Taiwanese : LanguageChoose::English;
    for (const auto& [code, language] : kByLanguageCode)
        if (parts[0] == code) return language;
    return LanguageChoose::English;
}

}  // namespace gb
