#pragma once
// The game's languages. A member's name is its language file's name ("Localize/German").

#include <array>
#include <optional>
#include <string_view>

namespace gb {

enum class LanguageChoose { English, Portuguese, Spanish, Japanese, Korean, German, French, Taiwanese, Vietnamese };

inline constexpr std::array<std::string_view, 9> kLanguageNames = {
    "English", "Portuguese", "Spanish", "Japanese", "Korean", "German", "French", "Taiwanese", "Vietnamese"};

constexpr std::string_view language_name(LanguageChoose language) {
    return kLanguageNames[static_cast<size_t>(language)];
}

// The first member with that exact name; nothing when none has it.
constexpr std::optional<LanguageChoose> language_named(std::string_view name) {
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == name) return static_cast<LanguageChoose>(i);
    return std::nullopt;
}

}  // namespace gb
