/*
 * Values live in a hash map with a set of changed keys beside it; get, set and erase work on these
 * alone, and write() carries the difference to SQLite in one transaction. The constructor takes a
 * lock file first, then opens, checks and reads the database, and on damage turns to the last good
 * copy or a fresh file. Where it gives up it leaves m_db null, and that null is what marks a store
 * in memory only. The destructor writes, closes the database and lets the lock go, in that order.
 */
#include "platform/prefs/store.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/log.h"

namespace gb {

namespace {
constexpr int kBusyTimeoutMs = 50;  // only a program outside the game holds the file this long
// The value column has no declared type, so SQLite keeps each value in the kind it was bound as. A
// float 1.0 comes back as a float, not as the integer 1, and column_value relies on that.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Finalizes its statement when it leaves scope, also on an early return. A failed prepare leaves
// the handle null, which the bool test shows and sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    explicit operator bool() const { return handle != nullptr; }
};

// SQLite may answer with an extended code, which holds the primary one in its low byte:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT. Codes outside these two count
// as a failure to open, for which the file is not replaced.
bool is_damage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::optional<PrefValue> column_value(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return PrefValue(static_cast<int32_t>(sqlite3_column_int(row, column)));
        case SQLITE_FLOAT: return PrefValue(static_cast<float>(sqlite3_column_double(row, column)));
        case SQLITE_TEXT:
            // The length is passed along, so a text with a zero byte inside is not cut there.
            return PrefValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                         static_cast<size_t>(sqlite3_column_bytes(row, column))));
        // A NULL or a blob is no preference; read_rows passes over such a row and the key reads as
        // missing.
        default: return std::nullopt;
    }
}

// The text is bound without a copy (SQLITE_STATIC), so value must stay alive and unchanged until
// the statement has been stepped. A float widens to a double exactly and narrows back to the same
// float in column_value.
int bind_value(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, index, *i);
    if (auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *f);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Reads every row into values; the result code of the first failure, or SQLITE_OK.
template <class Map>
int read_rows(sqlite3* db, Map& values) {
    Statement select(db, "SELECT key, value FROM prefs");
    if (!select) return sqlite3_errcode(db);
    int rc;
    while ((rc = sqlite3_step(select.handle)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
        if (!key) continue;
        if (auto value = column_value(select.handle, 1)) values.insert_or_assign(std::string(key), std::move(*value));
    }
    // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means that all rows were
    // seen. After another code values may hold part of the table, so callers clear it.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Keeps the file and its journal files beside it, under a name no earlier damaged file has taken; the file itself
// stays in place (as a hard link, or a copy where the folder has none) until the caller replaces or removes it, so a
// kill never leaves the save without a file. The kept name, or empty when it could not be kept.
std::filesystem::path keep_aside(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".damaged-" + timestamp();
    std::filesystem::path aside = stem;
    std::error_code error;
    // Two damaged files within one second would share a stem, so the second gets "-2" after it,
    // the third "-3".
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::create_hard_link(file, aside, error);
    if (error) {
        std::filesystem::remove(aside, error);
        if (!std::filesystem::copy_file(file, aside, error) || error) {
            std::filesystem::remove(aside, error);
            return {};
        }
    }
    for (const char* journal : {"-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + journal;
        // The journals take the kept file's whole name plus their own ending, since SQLite looks
        // for them under exactly that name. The kept file can then still be opened together with
        // changes that were only in its journal.
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, aside.string() + journal, error);
    }
    return aside;
}

// The journals go first: a kill in between then leaves a file without journals, not old journals
// that a new file of the same name would find beside it.
void remove_with_journals(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(file.string() + journal, ignored);
    std::filesystem::remove(file, ignored);
}

bool sync_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Puts a copy of the last good copy in place of the file, in one rename. False when it could not be put there; the
// file is then as it was.
bool restore_copy(const std::filesystem::path& copy, const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path part = file.string() + ".restoring";
    std::filesystem::remove(part, error);
    // The part is synced before the rename, so that after a power cut the file's name can't stand
    // for contents that never reached the disk.
    if (!std::filesystem::copy_file(copy, part, error) || error || !sync_file(part)) {
        std::filesystem::remove(part, error);
        return false;
    }
    // These journals belong to the damaged file and must be gone before the copy takes its name,
    // or SQLite could take them for the copy's own.
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(file.string() + journal, error);
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}
}  // namespace

PrefsStore::PrefsStore() = default;

// The lock comes before anything else touches the file, so only its holder repairs, replaces or
// writes it. Then up to three opens may follow: the file itself, its last good copy, and a fresh
// file. m_db and m_values have to be emptied between them, as open_database() fills both.
PrefsStore::PrefsStore(const std::filesystem::path& file) : m_file(file) {
    const std::string lock_path = file.string() + ".lock";
    m_lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock_fd < 0 || ::flock(m_lock_fd, LOCK_EX | LOCK_NB) != 0) {
        // flock sets EWOULDBLOCK when another open of the lock file holds it; other errors mean
        // that locking itself did not work. Both end with a snapshot in memory, only the log
        // differs.
        const bool held = m_lock_fd >= 0 && errno == EWOULDBLOCK;
        if (held) {
            log::warn("{}: in use by another copy of the game; this copy keeps its preferences in memory only",
                      file.string());
        } else {
            log::error("{}: cannot be locked ({}); preferences stay in memory for this run", file.string(),
                       std::strerror(errno));
        }
        if (m_lock_fd >= 0) ::close(m_lock_fd);
        m_lock_fd = -1;
        read_only_snapshot();
        return;
    }

    std::error_code ignored;
    std::filesystem::remove(file.string() + ".restoring", ignored);  // left by a kill while a copy was put back

    Opened opened = open_database();
    bool from_copy = false;
    if (opened == Opened::Damaged) {
        // The message belongs to the connection, so it is copied before close_database().
        const std::string fault = m_db ? sqlite3_errmsg(m_db) : "damaged";
        close_database();
        m_values.clear();
        const auto aside = keep_aside(file);
        if (aside.empty()) {
            log::error("{}: damaged ({}) and cannot be moved aside; preferences stay in memory for this run",
                       file.string(), fault);
            // With no kept copy the damaged file must not be replaced, so the store stops here,
            // with the database already closed.
            return;
        }
        log::error("{}: damaged ({}); kept as {}", file.string(), fault, aside.string());
        const auto copy = last_good_copy(file);
        const bool has_copy = std::filesystem::is_regular_file(copy, ignored);
        if (has_copy && restore_copy(copy, file)) {
            opened = open_database();
            if (opened == Opened::Ok) {
                from_copy = true;
                log::error("{}: opened its last good copy, {}, in its place", file.string(), copy.string());
            } else if (opened == Opened::Damaged) {
                const std::string copy_fault = m_db ? sqlite3_errmsg(m_db) : "damaged";
                close_database();
                m_values.clear();
                remove_with_journals(file);
                const auto copy_aside = keep_aside(copy);
                // The damaged copy is removed only once it has been kept under another name.
                if (!copy_aside.empty()) std::filesystem::remove(copy, ignored);
                log::error("{}: its last good copy is damaged too ({}){}; started afresh", file.string(), copy_fault,
                           copy_aside.empty() ? "" : ", kept as " + copy_aside.string());
                opened = open_database();
            }
        } else {
            remove_with_journals(file);
            log::error("{}: started afresh, {}", file.string(),
                       has_copy ? "as its last good copy could not be put in its place" : "with no last good copy");
            opened = open_database();
        }
    }
    // Reached with Failed from any of the opens, or Damaged from a fresh file. SQLite usually
    // hands out a connection even when opening fails, so it still has to be closed.
    if (opened != Opened::Ok) {
        log::error("{}: cannot be opened ({}); preferences stay in memory for this run", file.string(),
                   m_db ? sqlite3_errmsg(m_db) : "no database");
        close_database();
        m_values.clear();
        return;
    }
    // After a restore the copy already holds what was just read, so it is not written again.
    if (!from_copy) keep_last_good();
}

std::filesystem::path PrefsStore::last_good_copy(const std::filesystem::path& file) {
    return file.string() + ".last-good";
}

// Written beside the file once it has opened and read cleanly, whole or not at all: the copy is made under another
// name and renamed over the last one.
void PrefsStore::keep_last_good() {
    const std::filesystem::path copy = last_good_copy(m_file);
    const std::filesystem::path part = copy.string() + ".part";
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    sqlite3* out = nullptr;
    int rc =
        sqlite3_open_v2(part.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A copy cut short by a kill is only a part, thrown away at the next try, so it needs no journal; it is synced
    // once, whole, before it takes the copy's name.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(out, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(out, "main", m_db, "main");
        if (!backup) {
            rc = sqlite3_errcode(out);
        } else {
            // A step of -1 copies all pages in one go and ends with SQLITE_DONE. The finish call
            // is needed in every case to release the backup, and its code counts only after a
            // complete step.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    const std::string fault = out ? sqlite3_errmsg(out) : "no database";
    // The connection is closed before the part is synced and renamed, so nothing is still writing
    // to it by then.
    sqlite3_close_v2(out);
    std::error_code error;
    if (rc == SQLITE_OK && sync_file(part)) std::filesystem::rename(part, copy, error);
    if (rc != SQLITE_OK || error) {
        log::warn("{}: the last good copy could not be written ({}); the one before is kept", copy.string(),
                  rc != SQLITE_OK ? fault : error.message());
        std::filesystem::remove(part, ignored);
    }
}

// An exception leaving a destructor would end the program, so it stops here and the database and
// lock are still released. Closing the descriptor drops the lock, which is why it comes last.
PrefsStore::~PrefsStore() {
    try {
        write();
    } catch (const std::exception& error) {
        log::error("the preferences could not be written at the end: {}", error.what());
    }
    close_database();
    if (m_lock_fd >= 0) ::close(m_lock_fd);
}

// Needs m_db closed and m_values empty. Damaged lets the constructor replace the file, Failed
// makes it leave the file alone. On either, m_db may still be set, so that the caller can read the
// message before closing it.
PrefsStore::Opened PrefsStore::open_database() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(m_file.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) return is_damage(rc) ? Opened::Damaged : Opened::Failed;
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

    std::string mode;
    rc = sqlite3_exec(
        m_db, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &mode, nullptr);
    if (rc == SQLITE_OK && mode != "wal") rc = SQLITE_ERROR;
    // A payment and its goods are written together; FULL keeps them through a power cut as well as a kill.
    if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return is_damage(rc) ? Opened::Damaged : Opened::Failed;

    std::string check;
    rc = sqlite3_exec(
        m_db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            // quick_check gives the single row "ok" for a sound file, otherwise one row for each
            // problem; the first row is enough to tell them apart.
            if (text.empty() && values[0]) text = values[0];
            return 0;
        },
        &check, nullptr);
    if (rc != SQLITE_OK) return is_damage(rc) ? Opened::Damaged : Opened::Failed;
    if (check != "ok") return Opened::Damaged;

    rc = read_rows(m_db, m_values);
    if (rc != SQLITE_OK) return is_damage(rc) ? Opened::Damaged : Opened::Failed;
    return Opened::Ok;
}

// Reads through a connection of its own and closes it, so m_db stays null and later changes are
// dropped by write().
bool PrefsStore::read_only_snapshot() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = read_rows(db, m_values);
    }
    if (rc != SQLITE_OK) {
        log::warn("{}: cannot be read ({}); this copy starts with empty preferences", m_file.string(),
                  db ? sqlite3_errmsg(db) : "no database");
        m_values.clear();
    }
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

void PrefsStore::close_database() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// The pointer leads into the map. It stays valid while other keys are added, but not once this key
// is erased or erase_all() runs; a set of the same key changes the value behind it.
const PrefValue* PrefsStore::get(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

void PrefsStore::set(std::string_view key, PrefValue value) {
    auto found = m_values.find(key);
    if (found == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else if (found->second == value) {
        return;  // timers set the same value every frame
    } else {
        found->second = std::move(value);
    }
    // Only the key is noted, and write() looks up the value then. Ten sets of one key between two
    // writes cost one row.
    if (!m_dirty.contains(key)) m_dirty.emplace(key);
}

void PrefsStore::erase(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return;
    m_values.erase(found);
    // The key stays noted although its value is gone, and that pair is what tells execute_write()
    // to delete the row.
    if (!m_dirty.contains(key)) m_dirty.emplace(key);
}

void PrefsStore::erase_all() {
    m_values.clear();
    m_dirty.clear();
    // The flag stands for deleting all rows, so the single keys noted before are no longer needed.
    // Keys set afterwards are noted anew and written after the delete.
    m_cleared = true;
}

bool PrefsStore::write() {
    if (!pending()) return true;
    if (in_memory_only()) {
        m_dirty.clear();
        m_cleared = false;
        return true;
    }
    if (!execute_write()) {
        // Only the first failure in a row is logged, as a retry may come often; the next success
        // logs once and resets the flag.
        if (!m_failing) log::error("{}: write failed ({}); will try again", m_file.string(), sqlite3_errmsg(m_db));
        m_failing = true;
        // Ends a transaction left open by the failed attempt, or the next BEGIN would fail. If
        // BEGIN itself failed there is nothing to roll back, and the error from this call is
        // ignored.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (m_failing) log::info("{}: written again", m_file.string());
    m_failing = false;
    m_dirty.clear();
    m_cleared = false;
    return true;
}

bool PrefsStore::execute_write() {
    // IMMEDIATE takes the write lock at the start, so a file held by another program shows here,
    // after the busy timeout, and not halfway through the rows.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (m_cleared && sqlite3_exec(m_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    Statement upsert(m_db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Statement remove(m_db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !remove) return false;
    for (const auto& key : m_dirty) {
        const auto found = m_values.find(key);
        // If "coins" was set to 5 and "hint" erased, both are in m_dirty, but only "coins" is in
        // m_values: it is upserted and "hint" is deleted. Deleting a key that never reached the
        // disk changes nothing and still succeeds.
        sqlite3_stmt* statement = found == m_values.end() ? remove.handle : upsert.handle;
        // A statement that has been stepped takes new bindings only after a reset.
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != m_values.end()) bind_value(statement, 2, found->second);
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
    }
    return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace gb
