#pragma once
// The game's language for a device locale ("pt_BR", "zh-Hant-TW", "de"), as a first run chooses it.

#include <string_view>

#include "ui/localization/language_choose.h"

namespace gb {

// Chinese counts as Taiwanese only when written in traditional characters (the Hant script, or Taiwan, Hong Kong
// or Macao without a script); every language the game lacks gives English.
LanguageChoose language_of_locale(std::string_view locale);

}  // namespace gb
