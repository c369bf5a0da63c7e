/*
 * Copies the text in one pass, adding line breaks and indents, with the bracket depth and a flag
 * for being inside quotes as its only state.
 */
#include "net/json_helper.h"

namespace gb {

namespace {
void Indent(std::string& out, int level) {
    out += '\n';
    for (int i = 0; i < level; ++i) out += JsonHelper::INDENT_STRING;
}

// A quote counts as the end of a text unless an odd run of backslashes stands before it.
bool Escaped(std::string_view json, size_t at) {
    size_t backslashes = 0;
    while (at > backslashes && json[at - backslashes - 1] == '\\') ++backslashes;
    // In \" the single backslash escapes the quote; in \\" the two form a pair and the quote ends
    // the text.
    return backslashes % 2 == 1;
}
}  // namespace

std::string JsonHelper::FormatJson(std::string_view json) {
    std::string out;
    out.reserve(json.size() * 2);
    int level = 0;
    bool quoted = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (quoted || c == '"') {
            out += c;
            if (c == '"' && !Escaped(json, i)) quoted = !quoted;
        } else if (c == '{' || c == '[') {
            out += c;
            Indent(out, ++level);
        } else if (c == '}' || c == ']') {
            // A surplus closing bracket keeps the depth at zero instead of making it negative.
            level = level > 0 ? level - 1 : 0;
            Indent(out, level);
            out += c;
        } else if (c == ',') {
            out += c;
            Indent(out, level);
        } else if (c == ':') {
            out += ": ";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace gb
