/*
 * Builds texts around values. The amount helpers turn their number into a string and choose a key;
 * text_with fetches that key's pattern, from the loaded table or else from the English texts here,
 * and fills in the values.
 */
#include "ui/localization/units.h"

#include <string>

#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The English texts, for a run that has no language loaded yet.
std::string_view english(Key key) {
    switch (key) {
        case Key::MinutesShort: return "{0} Min";
        case Key::HoursShort: return "{0} Hr";
        case Key::DaysShort: return "{0}d";
        default: return "";
    }
}

std::string pattern_of(Key key) {
    // The table is searched directly, so that an entry it lacks falls through to the English text.
    if (const LocalizationManager* words = LocalizationManager::instance.get(); words && words->GetIsReady()) {
        auto found = words->localizedText.find(std::string(key_name(key)));
        if (found != words->localizedText.end()) return found->second;
    }
    return std::string(english(key));
}
}  // namespace

std::string text_with(Key key, std::initializer_list<std::string_view> values) {
    const std::string pattern = pattern_of(key);
    std::string out;
    out.reserve(pattern.size());
    // One pass from left to right: inserted values are not scanned again, so a "{0}" inside a
    // value stays as it is. Braces that are empty, hold something other than digits or name an
    // index past the values are copied literally.
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string::npos && close > i + 1) {
            const std::string_view digits = std::string_view(pattern).substr(i + 1, close - i - 1);
            if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
                const size_t index = std::stoul(std::string(digits));
                if (index < values.size()) {
                    out += *(values.begin() + index);
                    // Moves to the closing brace, and the loop's ++i steps past it: in "{0} Hr" i
                    // goes from 0 to 2, then on to the space at 3.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string minutes_text(std::string_view amount) {
    return text_with(Key::MinutesShort, {amount});
}

std::string hours_text(std::string_view amount) {
    return text_with(Key::HoursShort, {amount});
}

std::string minutes_text(int minutes) {
    return minutes_text(std::to_string(minutes));
}

std::string hours_text(int hours) {
    return hours_text(std::to_string(hours));
}

std::string days_text(int days) {
    // The temporary string lives until the call returns, so the view into it stays valid.
    return text_with(Key::DaysShort, {std::to_string(days)});
}

std::string duration_text(int minutes) {
    // 120 gives "2 Hr" and 90 gives "90 Min"; 0 stays in minutes.
    return minutes >= 60 && minutes % 60 == 0 ? hours_text(minutes / 60) : minutes_text(minutes);
}

}  // namespace gb
