#pragma once
// The persistent owner of the texts of the current language.

#include <string>

#include "platform/core/component.h"
#include "ui/localization/key.h"

namespace gb {

class LocalizationManager : public Component {
public:
    // TODO: the languages branch fills this in.
    static inline Ref<LocalizationManager> instance;
    // The text of a key in the current language.
    // TODO: the languages branch fills this in.
    std::string GetLocalizedValue(Key key) const {
        (void)key;
        return "Localized text not found";
    }
};

}  // namespace gb
