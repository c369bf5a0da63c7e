#pragma once
// The game's languages; a member's name is its language file's name.
// TODO: languages fills this in.

namespace gb {

enum class LanguageChoose { English, Portuguese, Spanish, Japanese, Korean, German, French, Taiwanese, Vietnamese };

}  // namespace gb
