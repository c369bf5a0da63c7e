/*
 * Splits saved texts into records and fields, and stores finished texts with an optional upload.
 * Records cuts a text at each ",", then Fields cuts one record at each "-" and answers by
 * position.
 */
#include "data/data_cache/table_text.h"

#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "social/felbo.h"
#include "ui/localization/localization_manager.h"

namespace gb::table_text {

namespace {
// Keeps empty parts: "a-b-" gives "a", "b" and "". Even an empty text gives one part, so Records
// may call back() unchecked.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        parts.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}
}  // namespace

std::vector<std::string> Records(std::string_view text) {
    auto parts = split(text, kRecordEnd);
    if (parts.back().empty()) parts.pop_back();
    return parts;
}

Fields::Fields(std::string_view record) {
    // Without this test an empty record would hold one empty field, and index 0 would miss its
    // fallback.
    if (!record.empty()) m_fields = split(record, kFieldSeparator);
}

int Fields::Int(size_t index, int fallback) const {
    return index < m_fields.size() ? CoreUtils::GetInt(m_fields[index]) : fallback;
}

std::string Fields::Text(size_t index, std::string_view fallback) const {
    return index < m_fields.size() ? m_fields[index] : std::string(fallback);
}

void Save(std::string_view key, const std::string& text, bool upload,
          Routine (*post)(std::string fbId, std::string data)) {
    Prefs::set_text(key, text);
    // The local save is already done, so it stands whether or not an upload follows.
    if (!upload || !Services::social_network().logged_in()) return;
    if (auto* owner = LocalizationManager::instance.get()) owner->start_routine(post(Felbo::UserId, text));
}

}  // namespace gb::table_text
