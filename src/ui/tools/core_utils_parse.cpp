// The lenient parsers of CoreUtils: they read the game's one culture and never fail.

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/base/log.h"
#include "platform/system/culture.h"
#include "ui/tools/core_utils.h"
#include "ui/tools/text_trim.h"

namespace gb {

int CoreUtils::GetInt(std::string_view num) {
    return culture::parse_int(trim(num)).value_or(0);
}

bool CoreUtils::IsInt(std::string_view num) {
    return culture::parse_int(trim(num)).has_value();
}

int64_t CoreUtils::GetLong(std::string_view num) {
    return culture::parse_int64(trim(num)).value_or(0);
}

float CoreUtils::GetFloat(std::string_view f) {
    return culture::parse_float(trim(f), {.group_separators = true}).value_or(0);
}

bool CoreUtils::IsFloat(std::string_view f) {
    return culture::parse_float(trim(f), {.group_separators = true}).has_value();
}

double CoreUtils::GetDouble(std::string_view d) {
    return culture::parse_double(trim(d), {.group_separators = true}).value_or(0);
}

bool CoreUtils::IsDouble(std::string_view d) {
    return culture::parse_double(trim(d), {.group_separators = true}).has_value();
}

bool CoreUtils::IsBool(std::string_view data) {
    const std::string_view word = trim(data);
    constexpr std::string_view kTrue = "true";
    return std::ranges::equal(word, kTrue,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void CoreUtils::GetStringToInt(std::string_view str, int, int, int) {
    if (str.empty()) return;
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t dash = str.find('-', start);
        parts.push_back(str.substr(start, dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (parts.size() < 3) {
        log::error("CoreUtils: \"{}\" has fewer than three parts", str);
        throw std::invalid_argument("fewer than three parts in " + std::string(str));
    }
    for (size_t i = 0; i < 3; ++i) GetInt(parts[i]);
}

}  // namespace gb
