/*
 * Keeps a label's text in step with the chosen language. Enabling and starting both subscribe to
 * the language notification and write the text, and a later notification writes it again.
 * SetLanguage asks SetText for the finished string before it touches the label; whatever is thrown
 * on the way ends there as a warning, so the label keeps its old text.
 */
#include "ui/localization/localized_text.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {

bool is_word_break(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'-' || c == U'/' || c == U'\u00A0';
}

char32_t lower(char32_t c) {
    // Lowering one character can yield several; c is then kept, so the array TitleCase works in
    // never changes length.
    const std::u32string lowered = unicode::decode(unicode::lower(unicode::encode(c)));
    return lowered.size() == 1 ? lowered[0] : c;
}

}  // namespace

void LocalizedText::on_enable() {
    follow_language();
}

void LocalizedText::start() {
    follow_language();
    if (key == Key::MoreGames) log::debug("=========MOREGAMES: {}", object().name());
}

void LocalizedText::follow_language() {
    // A label marked so gets neither a subscription nor a text from here.
    if (isNotLocalize) return;
    Notifications::subscribe(*this, std::string(LocalizationManager::kChangeLanguage), &LocalizedText::ChangeLanguage);
    SetLanguage(key);
}

void LocalizedText::ChangeLanguage(const Notification&) {
    SetLanguage(key);
}

void LocalizedText::SetLanguage(Key shown) {
    try {
        std::string text = SetText(shown);
        Text* label = get<Text>();
        if (!label) throw std::runtime_error("no label beside the localized text");
        label->set_text(std::move(text));
    } catch (const std::exception& error) {
        log::warn("{}: the label keeps its text: {}", object().path(), error.what());
    }
}

std::string LocalizedText::SetText(Key shown) const {
    auto* manager = LocalizationManager::instance.get();
    if (!manager) throw std::runtime_error("there is no localization manager");
    std::string text = manager->GetLocalizedValue(shown);
    // The order matters: with both flags set isLower wins over isUpper, and the first-letter steps
    // work on that result. The added strings come last and so keep their own case.
    if (isUpper) text = unicode::upper(text);
    if (isLower) text = unicode::lower(text);
    if (isUpperFrChar) text = FirstLetterToUpperCase(text);
    if (isUpperAllFrChar) text = TitleCase(text);
    if (isStartAddString) text = keyStartString + text;
    if (isEndAddString) text += keyEndString;
    return text;
}

std::string LocalizedText::FirstLetterToUpperCase(const std::string& text) {
    // SetLanguage catches this, so an empty text with isUpperFrChar set leaves the label
    // unchanged.
    if (text.empty()) throw std::invalid_argument("There is no first letter");
    std::u32string characters = unicode::decode(unicode::lower(text));
    characters[0] = unicode::upper(characters[0]);
    return unicode::encode(characters);
}

std::string LocalizedText::TitleCase(const std::string& text) {
    std::u32string characters = unicode::decode(text);
    size_t start = 0;
    while (start < characters.size()) {
        size_t end = start;
        while (end < characters.size() && !is_word_break(characters[end])) ++end;
        // A word without a lower-case letter stays as written: "new GAME-mode" becomes "New
        // GAME-Mode". Two breaks in a row give an empty word, which this flag also keeps from
        // being written to.
        bool has_lower_case = false;
        for (size_t i = start; i < end; ++i) has_lower_case |= unicode::upper(characters[i]) != characters[i];
        if (has_lower_case) {
            characters[start] = unicode::upper(characters[start]);
            for (size_t i = start + 1; i < end; ++i) characters[i] = lower(characters[i]);
        }
        start = end + 1;
    }
    return unicode::encode(characters);
}

LocalizedText& localize(Text& label, Key key) {
    auto& localized = label.object().add<LocalizedText>();
    localized.key = key;
    // Written again here because the key is set only after the component was added.
    localized.SetLanguage(key);
    return localized;
}

}  // namespace gb
