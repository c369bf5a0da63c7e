#pragma once
// The names that rival and friend bots are given: single capitalised words of ASCII letters, 2 to 11 long, joined
// by one blank, each once.

#include <string_view>
#include <vector>

namespace gb::bot_names {

extern const std::string_view kFirstNames;   // 1000 names
extern const std::string_view kFamilyNames;  // 991 names

// The tables as lists of names, split once.
const std::vector<std::string_view>& first_names();
const std::vector<std::string_view>& family_names();

}  // namespace gb::bot_names
