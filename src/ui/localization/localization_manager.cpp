/*
 * Holds the texts of one language, loaded from its XML resource, and keeps the chosen language as
 * a saved id. awake takes the language from the saved id or, on a first run, from the device
 * locale, and loads its texts; later changes come through ChooseLanguage, which loads, announces
 * and saves. Lookups read the table in memory. One instance lives across scenes, and a second one
 * destroys itself.
 */
#include "ui/localization/localization_manager.h"

#include "data/key_data.h"
#include "platform/base/log.h"
#include "platform/content/xml_load.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "platform/ui/font.h"
#include "ui/localization/device_language.h"

namespace gb {

namespace {
// Chinese characters take the forms of the language they are read in.
HanForms han_forms_of(std::string_view language) {
    if (language == language_name(LanguageChoose::Korean)) return HanForms::Korean;
    if (language == language_name(LanguageChoose::Taiwanese)) return HanForms::Traditional;
    // Also the choice for languages that do not use Chinese characters, such as German.
    return HanForms::Japanese;
}

constexpr std::string_view kFolder = "Localize/";
constexpr int kLanguageCount = static_cast<int>(kLanguageNames.size());

// All the text within an element, nested elements and character data sections included.
void append_inner_text(pugi::xml_node node, std::string& text) {
    // Pieces are joined in document order, so text before, inside and after a nested element reads
    // through unbroken.
    for (pugi::xml_node part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
        else if (part.type() == pugi::node_element)
            append_inner_text(part, text);
    }
}
}  // namespace

LocalizationManager& LocalizationManager::GetOrCreate() {
    if (auto* existing = instance.get()) return *existing;
    Object& holder = Object::create(std::string(kObjectName));
    holder.keep();
    return holder.add<LocalizationManager>();
}

Ref<LocalizationManager> LocalizationManager::GetHost() {
    // Looks the object up by name instead of using instance, and never creates one, so the result
    // may be empty.
    Ref<Object> holder = Object::find(kObjectName);
    return holder ? Ref<LocalizationManager>(holder->get<LocalizationManager>()) : Ref<LocalizationManager>();
}

void LocalizationManager::awake() {
    if (instance && instance.get() != this) {
        Object::destroy(object());
        return;
    }
    instance = *this;
    object().keep();
    if (Prefs::has(KeyData::keyGameLanguage)) {
        // A value saved by another version, or damaged, may lie outside the languages.
        language = GetLanguage(Prefs::get_int(KeyData::keyGameLanguage));
    } else {
        language = language_of_locale(Device::facts().locale);
        // Saved at once, so a later change of the device locale does not change the game's
        // language.
        Prefs::set_int(KeyData::keyGameLanguage, static_cast<int>(language));
    }
    LoadLocalizedText(std::string(language_name(language)));
}

void LocalizationManager::on_destroy() {
    // A second copy being destroyed must not clear the reference to the live one.
    if (instance.get() == this) instance.reset();
}

LanguageChoose LocalizationManager::GetCurrentLanguage() {
    return GetLanguage(Prefs::get_int(KeyData::keyGameLanguage, 0));
}

LanguageChoose LocalizationManager::GetLanguage(int id) {
    // Id 5 gives German; 0, -1 and 9 give English.
    return id >= 1 && id < kLanguageCount ? static_cast<LanguageChoose>(id) : LanguageChoose::English;
}

int LocalizationManager::GetIDLanguage(LanguageChoose language) {
    const int id = static_cast<int>(language);
    return id >= 1 && id < kLanguageCount ? id : 0;
}

std::string LocalizationManager::GetLocalizedValue(Key key) const {
    auto found = localizedText.find(std::string(key_name(key)));
    return found == localizedText.end() ? missingTextString : found->second;
}

bool LocalizationManager::LoadLocalizedText(const std::string& name) {
    localizedText.clear();
    const std::string resource = std::string(kFolder) + name;
    auto document = load_xml(resource);
    if (!document) return false;
    for (pugi::xml_node entry : document->document_element().children()) {
        if (entry.type() != pugi::node_element) continue;
        std::string text;
        append_inner_text(entry, text);
        // emplace refuses a name already in the table, which ends the load as failed.
        if (!localizedText.emplace(entry.name(), std::move(text)).second) {
            log::error("{}: the text \"{}\" is given twice", resource, entry.name());
            return false;
        }
    }
    isReady = true;
    Fonts::set_han_forms(han_forms_of(name));
    return true;
}

void LocalizationManager::ChooseLanguage(const std::string& name) {
    // The texts load first, so listeners to the notice find the new ones; when loading fails
    // nothing is posted or saved.
    if (!LoadLocalizedText(name)) return;
    Notifications::post(kChangeLanguage, {{std::string(kLanguageField), name}});
    SaveKey(name);
}

void LocalizationManager::SaveKey(const std::string& name) {
    // A name that is no language, even if its resource loaded, is saved as English.
    const LanguageChoose chosen = language_named(name).value_or(LanguageChoose::English);
    Prefs::set_int(KeyData::keyGameLanguage, static_cast<int>(chosen));
}

}  // namespace gb
