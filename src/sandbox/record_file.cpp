/*
 * Loads a JSON object once, at construction, and writes it back whole on save. Callers change it
 * in place through records() and must call save themselves. A missing file is no error and leaves
 * the object empty.
 */
#include "sandbox/record_file.h"

#include <fstream>

#include "platform/base/log.h"

namespace gb::sandbox {

RecordFile::RecordFile(std::filesystem::path path) : m_path(std::move(path)) {
    std::error_code error;
    if (m_path.empty() || !std::filesystem::exists(m_path, error)) return;
    std::ifstream in(m_path, std::ios::binary);
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_object()) {
        m_records = std::move(parsed);
        return;
    }
    // Closed first because Windows refuses to rename a file that is still open.
    in.close();
    std::filesystem::path aside = m_path;
    aside += ".unreadable";
    std::filesystem::rename(m_path, aside, error);
    log::warn("sandbox: {} could not be read and was moved aside", m_path.filename().string());
}

void RecordFile::save() const {
    if (m_path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    // Written beside the real file and renamed over it, so a failed write leaves the earlier
    // records in place.
    std::filesystem::path temporary = m_path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Bytes that are not valid UTF-8 become replacement characters; by default dump would
        // throw on them.
        out << m_records.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) {
            log::warn("sandbox: {} could not be written", temporary.filename().string());
            return;
        }
    }
    std::filesystem::rename(temporary, m_path, error);
    if (error) log::warn("sandbox: {} could not be replaced: {}", m_path.filename().string(), error.message());
}

}  // namespace gb::sandbox
