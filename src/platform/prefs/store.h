#pragma once
// The preferences as one file: an in-memory map written to SQLite (WAL mode) as one transaction per write(), so the
// file always holds whole writes. A set touches memory only.
//
// The file is locked for as long as the store is open. A second copy of the game on the same file reads it once
// and then keeps its changes in memory only. Each time the file opens and reads cleanly, a last good copy of it is
// written beside it ("prefs.db.last-good"). A file that is not a database or is damaged is kept aside, under its name
// with a timestamp, and never overwritten; the last good copy is opened in its place, or a fresh file started when
// there is none or it is damaged too (then also kept aside). A file that can't be opened for another reason
// (permissions, a full disk) is left alone and the store works in memory only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/prefs/value.h"

struct sqlite3;

namespace gb {

class PrefsStore {
public:
    // An empty store in memory only.
    PrefsStore();
    // Opens or creates the file; never fails, but may end up in memory only (see above, and the log).
    explicit PrefsStore(const std::filesystem::path& file);
    // Writes what is pending.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const PrefValue* get(std::string_view key) const;
    void set(std::string_view key, PrefValue value);
    void erase(std::string_view key);
    void erase_all();
    size_t size() const { return m_values.size(); }

    // Changes not yet on disk.
    bool pending() const { return m_cleared || !m_dirty.empty(); }
    // Every change since the last write, as one transaction. False after a log line when it failed: the changes
    // stay pending for the next try. A store in memory only drops them and answers true.
    bool write();
    bool in_memory_only() const { return m_db == nullptr; }
    const std::filesystem::path& file() const { return m_file; }
    // Where the last good copy of file is kept.
    static std::filesystem::path last_good_copy(const std::filesystem::path& file);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>>;

    enum class Opened { Ok, Damaged, Failed };
    Opened open_database();
    bool read_only_snapshot();
    void close_database();
    void keep_last_good();
    bool execute_write();

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    int m_lock_fd = -1;
    Map m_values;
    std::unordered_set<std::string, Hash, std::equal_to<>> m_dirty;
    bool m_cleared = false;
    bool m_failing = false;
};

}  // namespace gb
