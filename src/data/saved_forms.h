#pragma once
// The saved forms that every subsystem shares in the preferences, beside plain ints, floats and texts:
//
//   pair   ":Vector2:" + name, two numbers joined by "," ("3,1")
//   list   ":int[]:" + name or ":string[]:" + name, each item followed by "|" ("4|7|"); empty items are lost
//   date   the culture's date and time text ("3/10/2025 2:05:09 PM")
//   switch "True"/"False" in any case; missing reads on, anything else off

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/system/date_time.h"

namespace gb::saved {

bool HasPair(std::string_view name);
// A part that is no number reads 0; so does a pair that was never stored, which callers ask about first.
glm::vec2 GetPair(std::string_view name);
void SetPair(std::string_view name, glm::vec2 value);

// A missing list is empty. An integer item that is no number reads 0, so positions stay aligned.
std::vector<int> GetIntList(std::string_view name);
void SetIntList(std::string_view name, const std::vector<int>& values);
std::vector<std::string> GetTextList(std::string_view name);
void SetTextList(std::string_view name, const std::vector<std::string>& values);

// Nothing for a missing key and for a text that reads as no date.
std::optional<LocalTime> GetDate(std::string_view key);
void SetDate(std::string_view key, LocalTime value);
std::string DateText(LocalTime value);

bool GetSwitch(std::string_view key);

}  // namespace gb::saved
