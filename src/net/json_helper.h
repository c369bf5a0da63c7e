#pragma once
// Pretty-printing of JSON text for the log. It reads no JSON: it only indents by brackets and commas outside
// quoted texts, so a truncated or broken reply still comes out readable.

#include <string>
#include <string_view>

namespace gb {

class JsonHelper {
public:
    static constexpr std::string_view INDENT_STRING = "    ";
    static std::string FormatJson(std::string_view json);
};

}  // namespace gb
