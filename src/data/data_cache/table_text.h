#pragma once
// Reading and writing the progress tables' texts: records ended by ",", fields joined by "-". A damaged text may
// hold fewer records or fields than its table; those read as the caller's first-run values.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"
#include "ui/tools/core_utils.h"

namespace gb::table_text {

constexpr char kRecordEnd = ',';
constexpr char kFieldSeparator = '-';

// The records of a text; the empty part after the last "," is none.
std::vector<std::string> Records(std::string_view text);

class Fields {
public:
    explicit Fields(std::string_view record);
    // The field at index, 0 when it is no number, fallback when the record is too short.
    int Int(size_t index, int fallback) const;
    std::string Text(size_t index, std::string_view fallback) const;

private:
    std::vector<std::string> m_fields;
};

inline std::string to_text(const std::string& value) {
    return value;
}
template <class N>
std::string to_text(N value) {
    return std::to_string(value);
}

// The fields joined by "-", as one record with its ",".
template <class... T>
std::string Record(const T&... fields) {
    std::string text;
    ((text += to_text(fields), text += kFieldSeparator), ...);
    text.back() = kRecordEnd;
    return text;
}

// Saves the text and, when wanted with a player signed in to the social network, starts its upload.
void Save(std::string_view key, const std::string& text, bool upload,
          Routine (*post)(std::string fbId, std::string data));

}  // namespace gb::table_text
