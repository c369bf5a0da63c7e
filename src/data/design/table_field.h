#pragma once
// Checked reading of a design table's JSON: every read names the field it reads, so that a fault comes out as
// "boosters[3].Price: must be above 0". The first fault throws TableError; the loader adds the file's name.
// Include this only where tables are read: the JSON library is heavy.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace gb {

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TableField {
public:
    TableField(const nlohmann::json& value, std::string path) : m_value(value), m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    bool has(std::string_view key) const { return m_value.is_object() && m_value.contains(key); }

    // A member that must be there.
    TableField at(std::string_view key) const;
    // The elements of a list, which may be empty.
    std::vector<TableField> list() const;
    // The elements of a list member; a missing member is an empty list only when optional.
    std::vector<TableField> list(std::string_view key, bool optional = false) const;

    int integer() const;
    // At least least.
    int integer(int least) const;
    float number() const;
    bool flag() const;
    std::string text() const;
    // One of the names, as its position.
    int choice(const std::vector<std::string_view>& names) const;

    [[noreturn]] void fail(std::string_view why) const;

private:
    const nlohmann::json& m_value;
    std::string m_path;
};

// Reads text as one JSON object through read(root). A text that is not one, or a read that throws TableError, gives
// nothing, with the reason (the field at fault) in error.
template <class T, class Read>
std::optional<T> ParseJsonTable(std::string_view text, std::string& error, Read&& read) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    try {
        return read(doc);
    } catch (const TableError& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

}  // namespace gb
