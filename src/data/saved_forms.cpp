/*
 * Turns pairs, lists, dates and switches into preference texts and back. Pairs and lists go under
 * a type prefix plus the name, so one name can hold a pair and a list side by side, while dates
 * and switches use the key unchanged. Reading tolerates damaged text by falling back to 0, an
 * empty list, no date or off.
 */
#include "data/saved_forms.h"

#include "platform/prefs/prefs.h"
#include "platform/system/culture.h"
#include "ui/tools/core_utils.h"

namespace gb::saved {

namespace {
// The prefixes are part of the stored keys; changing one would orphan the values already saved.
constexpr std::string_view kPairPrefix = ":Vector2:";
constexpr std::string_view kIntListPrefix = ":int[]:";
constexpr std::string_view kTextListPrefix = ":string[]:";
constexpr char kPairSeparator = ',';
constexpr char kItemEnd = '|';
constexpr std::string_view kSwitchMissing = "true";

std::string prefixed(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}

// "4|7|" gives "4" and "7". The final separator leaves an empty piece that is dropped, and a last
// item without a separator is still read.
std::vector<std::string> split_items(const std::string& text) {
    std::vector<std::string> items;
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(kItemEnd, begin), text.size());
        if (end > begin) items.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return items;
}

float number_or_zero(std::string_view text) {
    return culture::parse_float(text).value_or(0.0f);
}
}  // namespace

bool HasPair(std::string_view name) {
    return Prefs::has(prefixed(kPairPrefix, name));
}

glm::vec2 GetPair(std::string_view name) {
    const std::string text = Prefs::get_text(prefixed(kPairPrefix, name));
    const size_t comma = text.find(kPairSeparator);
    // Text without a comma is taken as the first number, with 0 for the second.
    if (comma == std::string::npos) return {number_or_zero(text), 0};
    return {number_or_zero(std::string_view(text).substr(0, comma)),
            number_or_zero(std::string_view(text).substr(comma + 1))};
}

void SetPair(std::string_view name, glm::vec2 value) {
    Prefs::set_text(prefixed(kPairPrefix, name),
                    culture::format_float(value.x) + kPairSeparator + culture::format_float(value.y));
}

std::vector<int> GetIntList(std::string_view name) {
    std::vector<int> values;
    // Pieces are split before parsing, so "4|x|7|" gives 4, 0, 7.
    for (const auto& item : split_items(Prefs::get_text(prefixed(kIntListPrefix, name))))
        values.push_back(culture::parse_int(item).value_or(0));
    return values;
}

void SetIntList(std::string_view name, const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += culture::format_int(value) + kItemEnd;
    Prefs::set_text(prefixed(kIntListPrefix, name), text);
}

std::vector<std::string> GetTextList(std::string_view name) {
    return split_items(Prefs::get_text(prefixed(kTextListPrefix, name)));
}

// A value must not contain "|": "a|b" would read back as two items.
void SetTextList(std::string_view name, const std::vector<std::string>& values) {
    std::string text;
    for (const auto& value : values) text += value + kItemEnd;
    Prefs::set_text(prefixed(kTextListPrefix, name), text);
}

std::optional<LocalTime> GetDate(std::string_view key) {
    if (!Prefs::has(key)) return std::nullopt;
    return culture::parse_date_time(Prefs::get_text(key));
}

void SetDate(std::string_view key, LocalTime value) {
    Prefs::set_text(key, DateText(value));
}

std::string DateText(LocalTime value) {
    return culture::format_date_time(value);
}

bool GetSwitch(std::string_view key) {
    // The default goes through the same parser as saved text, which is how a missing switch reads
    // as on.
    return CoreUtils::IsBool(Prefs::get_text(key, kSwitchMissing));
}

}  // namespace gb::saved
