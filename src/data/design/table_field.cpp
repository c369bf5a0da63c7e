/*
 * Each read checks the JSON type before it converts, and a mismatch goes through fail, which
 * throws TableError with the field's path. at and list make child fields whose paths extend the
 * parent's, so a fault deep in a table still names its whole route. Fields refer into the parsed
 * document and do not own it, so the document must outlive them.
 */
#include "data/design/table_field.h"

#include <fmt/format.h>

namespace gb {

TableField TableField::at(std::string_view key) const {
    if (!m_value.is_object()) fail("is not an object");
    const auto found = m_value.find(key);
    // Built before the missing check so that the error can name the absent member: "boosters[3]"
    // and "Price" give "boosters[3].Price". At the root the path is empty and no dot is added.
    const std::string path = m_path.empty() ? std::string(key) : fmt::format("{}.{}", m_path, key);
    if (found == m_value.end()) throw TableError(path + ": is missing");
    return TableField(*found, path);
}

std::vector<TableField> TableField::list() const {
    if (!m_value.is_array()) fail("is not a list");
    std::vector<TableField> items;
    items.reserve(m_value.size());
    for (size_t i = 0; i < m_value.size(); ++i) items.emplace_back(m_value[i], fmt::format("{}[{}]", m_path, i));
    return items;
}

std::vector<TableField> TableField::list(std::string_view key, bool optional) const {
    // Optional excuses absence, not a wrong type: a member that is there but is no list still
    // fails.
    if (optional && !has(key)) return {};
    return at(key).list();
}

int TableField::integer() const {
    if (!m_value.is_number_integer()) fail("is not a whole number");
    // Read at 64 bits so that 2147483648 reaches the range check instead of wrapping to a negative
    // int.
    const auto value = m_value.get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) fail("is out of range");
    return static_cast<int>(value);
}

int TableField::integer(int least) const {
    const int value = integer();
    if (value < least) fail(fmt::format("must be {} or more", least));
    return value;
}

float TableField::number() const {
    // Whole numbers pass too, so 3 reads as 3.0.
    if (!m_value.is_number()) fail("is not a number");
    return m_value.get<float>();
}

bool TableField::flag() const {
    if (!m_value.is_boolean()) fail("is not true or false");
    return m_value.get<bool>();
}

std::string TableField::text() const {
    if (!m_value.is_string()) fail("is not a text");
    return m_value.get<std::string>();
}

int TableField::choice(const std::vector<std::string_view>& names) const {
    const std::string name = text();
    // The match is exact, case included, and a repeated name gives its first position.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    fail(fmt::format("\"{}\" is not one of the kinds", name));
}

void TableField::fail(std::string_view why) const {
    throw TableError(fmt::format("{}: {}", m_path.empty() ? "the file" : m_path, why));
}

}  // namespace gb
