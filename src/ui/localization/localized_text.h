#pragma once
// A label that shows one text id in the current language and follows every change of language by itself. The label
// is the Text on the same object. Case options apply in field order: upper, lower, first letter, title.

#include <string>

#include "platform/core/component.h"
#include "ui/localization/key.h"

namespace gb {

struct Notification;

class LocalizedText : public Component {
public:
    bool isNotLocalize = false;  // leave the label alone: no lookup, no subscription
    Key key = Key::Play;
    bool isUpper = false;
    bool isLower = false;
    bool isUpperFrChar = false;     // the text in lower case with its first character in upper case
    bool isUpperAllFrChar = false;  // every word begins with a capital
    bool isStartAddString = false;
    std::string keyStartString;
    bool isEndAddString = false;
    std::string keyEndString;

    // Shows the text of that id with the options; on any error the label keeps its previous text.
    void SetLanguage(Key shown);
    // The same text, composed but not shown.
    std::string SetText(Key shown) const;
    void ChangeLanguage(const Notification& notification);

    // Throws for an empty text.
    static std::string FirstLetterToUpperCase(const std::string& text);
    // Each word with a capital first letter and the rest in lower case; words wholly in capitals stay so.
    static std::string TitleCase(const std::string& text);

protected:
    void on_enable() override;
    void start() override;

private:
    void follow_language();
};

class Text;

// What a view writes to show an id on a label it has built: the label shows the text at once and follows changes.
LocalizedText& localize(Text& label, Key key);

}  // namespace gb
