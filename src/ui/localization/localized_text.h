#pragma once
// A label that shows one text id and follows changes of language.

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "ui/localization/key.h"
#include "ui/localization/localization_manager.h"

namespace gb {

// TODO: the languages branch fills this in.
class LocalizedText : public Component {
public:
    Key key = Key::Full;
};

class Text;

// What a view writes to show an id on a label it has built: the label shows the text at once and follows changes.
// TODO: the languages branch fills this in.
inline LocalizedText& localize(Text& label, Key key) {
    auto& localized = label.object().add<LocalizedText>();
    localized.key = key;
    if (LocalizationManager::instance) label.set_text(LocalizationManager::instance->GetLocalizedValue(key));
    return localized;
}

}  // namespace gb
