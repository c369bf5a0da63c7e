/*
 * Drops every ")" first, so "gate (3)" becomes "gate (3" and reading from 6 gives 3.
 */
#include "map/legacy/name_number.h"

#include <string>

#include "platform/system/culture.h"

namespace gb {

std::optional<int> NameNumber(std::string_view name, size_t from) {
    std::string cut;
    for (char c : name)
        if (c != ')') cut += c;
    if (from >= cut.size()) return std::nullopt;
    return culture::parse_int(std::string_view(cut).substr(from));
}

}  // namespace gb
