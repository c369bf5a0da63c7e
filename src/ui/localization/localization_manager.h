#pragma once
// The one owner of the texts of the current language, on the kept object "LocalizeManager". It chooses the language
// on the first run from the device's locale, keeps the player's choice under "GameLanguage", loads the language
// file "Localize/<language>" and tells every label of a change with the notification "ChangeLanguage" (payload
// "LG": the language's name). Other subsystems run their long-lived routines on it (GetHost).

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/component.h"
#include "ui/localization/key.h"
#include "ui/localization/language_choose.h"

namespace gb {

class LocalizationManager : public Component {
public:
    static constexpr std::string_view kObjectName = "LocalizeManager";
    static constexpr std::string_view kChangeLanguage = "ChangeLanguage";
    static constexpr std::string_view kLanguageField = "LG";

    static inline Ref<LocalizationManager> instance;

    // Key name to text.
    std::unordered_map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";
    LanguageChoose language = LanguageChoose::English;

    // The kept object with its manager, made when there is none yet.
    static LocalizationManager& GetOrCreate();
    // The manager on the object named "LocalizeManager"; empty when there is none.
    static Ref<LocalizationManager> GetHost();

    // The saved language; English when none, or one outside the enumeration, is saved.
    virtual LanguageChoose GetCurrentLanguage();
    // 1 to 8 pass through; every other value is English.
    virtual LanguageChoose GetLanguage(int id);
    virtual int GetIDLanguage(LanguageChoose language);

    std::string GetLocalizedValue(Key key) const;
    // Switches to the language of that name, tells the labels and saves the choice; a name of no language is
    // saved as English. A file that cannot be read through ends the change before the notification.
    void ChooseLanguage(const std::string& name);
    bool GetIsReady() const { return isReady; }

    // Loads the language file into a fresh table; false after a log line when the file is missing, unreadable or
    // names an entry twice (the entries before it stay, and the table is not ready).
    bool LoadLocalizedText(const std::string& name);
    void SaveKey(const std::string& name);

protected:
    void awake() override;
    void on_destroy() override;
};

}  // namespace gb
