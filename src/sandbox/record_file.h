#pragma once
// A stand-in's records: one JSON object in a file of the save folder, written whole after each change. A file that
// cannot be read is moved aside and the records start empty; a failed write is logged and the records stay in memory.

#include <filesystem>

#include <nlohmann/json.hpp>

namespace gb::sandbox {

class RecordFile {
public:
    // An empty path keeps the records in memory only.
    explicit RecordFile(std::filesystem::path path);

    nlohmann::json& records() { return m_records; }
    void save() const;

private:
    std::filesystem::path m_path;
    nlohmann::json m_records = nlohmann::json::object();
};

}  // namespace gb::sandbox
