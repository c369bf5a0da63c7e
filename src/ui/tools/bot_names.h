#pragma once
// The names that rival and friend bots are given: single capitalised words of ASCII letters, 2 to 11 long, joined
// by one blank, each once.

#include <string_view>

namespace gb::bot_names {

extern const std::string_view kFirstNames;   // 1000 names
extern const std::string_view kFamilyNames;  // 991 names

}  // namespace gb::bot_names
