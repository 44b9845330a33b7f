/*
 * Keeps typed values under text keys in an SQLite table, one database file per store. The
 * constructor checks the name and lets open() try the file; when that gives no usable database, it
 * falls back to one in memory, so later calls have a database to work on either way. inspect()
 * sets up an empty database and judges an existing one, and its text together with the result code
 * decides whether the file is moved aside. Reads go through get() and changes through change(),
 * which answers true only for a change made in a database file.
 */
#include "platform/storage/KeyValueStore.hpp"

#include "platform/storage/FileName.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <type_traits>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Marks a file as one of ours ("ZZSV"), so that another program's database is not taken for a store.
constexpr std::int64_t APPLICATION_ID = 0x5A5A5356;
constexpr std::int64_t FORMAT_VERSION = 1;

// The kind column; the values are part of the file format.
enum Kind : int { KIND_BOOL = 0, KIND_INT = 1, KIND_DOUBLE = 2, KIND_STRING = 3 };

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// On failure `rc` holds the code and the returned statement is null, so callers test `rc` before
// they bind or step.
Statement prepare(sqlite3* db, const char* sql, int& rc)
{
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // No destructor: every statement is finished before the text it was given goes away.
    // An empty text must not pass a null pointer, which SQLite would take for NULL.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

// Runs a query whose first row holds one whole number.
int queryInt(sqlite3* db, const char* sql, std::int64_t& out)
{
    int rc = SQLITE_OK;
    Statement statement = prepare(db, sql, rc);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
    // A query without a row counts as success and leaves `out` as it was, so callers give it a
    // starting value.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool isDamage(int rc)
{
    // Extended codes keep the basic code in their low byte: 267 is 11 + 256, and the mask brings
    // it back to 11, SQLITE_CORRUPT.
    int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What is wrong with an opened file: nothing (empty), or the reason it is no store of ours.
// `rc` says whether the file could be read at all.
std::string inspect(sqlite3* db, int& rc)
{
    std::int64_t tables = 0;
    std::int64_t appId = 0;
    std::int64_t version = 0;
    // The first query makes SQLite read the file, as opening alone does not. A file that is no
    // database or is locked shows itself here through `rc`.
    if ((rc = queryInt(db, "SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA application_id", appId)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) {
        return sqlite3_errstr(rc);
    }
    // A new file has no tables and both numbers at zero. If just one of the three differs, the
    // file already belongs to something and is not written to.
    if (tables == 0 && appId == 0 && version == 0) {
        // One transaction, so that a crash cannot leave the table without its identifying numbers.
        // The value column has no declared type, so SQLite keeps each value in the type it was
        // bound with, which get() relies on.
        std::string create = "BEGIN IMMEDIATE;"
                             "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                             "PRAGMA application_id = " + std::to_string(APPLICATION_ID) + ";"
                             "PRAGMA user_version = " + std::to_string(FORMAT_VERSION) + ";"
                             "COMMIT;";
        rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // Copied before the rollback, which would replace the connection's message. The
            // rollback is needed because sqlite3_exec stops at the first error and may leave the
            // transaction open.
            std::string error = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return error;
        }
        return {};
    }
    // From here on a text is returned with `rc` still SQLITE_OK: the file was readable but is not
    // a store of this format. open() treats that case like damage.
    if (appId != APPLICATION_ID) {
        return "not a saved-data file";
    }
    if (version != FORMAT_VERSION) {
        return "unknown format version " + std::to_string(version);
    }
    Statement check = prepare(db, "PRAGMA quick_check", rc);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check.get());
    }
    if (rc != SQLITE_ROW) {
        return sqlite3_errstr(rc);
    }
    rc = SQLITE_OK;
    // quick_check gives a single row "ok" for a sound file and otherwise descriptions of what it
    // found. The step itself succeeds either way, so the damage code is set by hand.
    auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        rc = SQLITE_CORRUPT;
        return verdict ? verdict : "integrity check failed";
    }
    // Preparing the query is the whole test, as it fails when the table or one of the three
    // columns is missing. No row is fetched.
    Statement shape = prepare(db, "SELECT key, kind, value FROM entries LIMIT 0", rc);
    if (rc != SQLITE_OK) {
        rc = SQLITE_CORRUPT;
        return "no table of entries";
    }
    return {};
}

// Moves the file, and the journal that belongs to it, out of the way.
bool moveAside(const fs::path& file, std::string& error)
{
    std::error_code ec;
    // The rename replaces a ".corrupt" file from an earlier time, so only the latest one is kept.
    fs::rename(file, fs::path(file.string() + ".corrupt"), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // SQLite finds a journal by its name. Left here, it could be applied to the new database
    // created at the same path; under the new name it still matches the file that was moved.
    fs::path journal = file.string() + "-journal";
    if (fs::exists(journal, ec)) {
        fs::rename(journal, fs::path(file.string() + ".corrupt-journal"), ec);
    }
    return true;
}

} // namespace

void KeyValueStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

KeyValueStore::KeyValueStore(std::string_view name) : KeyValueStore(name, Folders::storage()) {}

KeyValueStore::KeyValueStore(std::string_view name, const Folder& folder) : _name(name)
{
    std::string fileName = std::string(name) + std::string(EXTENSION);
    // The bare name is checked as well as the full one, because an empty name or ".." could pass
    // once the extension is attached. The full name is checked because the extension counts
    // towards the length limit.
    if (Status status = FileName::check(name); !status) {
        throw std::logic_error("Saved data store name refused: " + status.error());
    }
    if (Status status = FileName::check(fileName); !status) {
        throw std::logic_error("Saved data store name refused: " + status.error());
    }
    _file = folder.path() / fileName;
    if (!folder.writable()) {
        trace("Saved data " + inQuotes(_name) + ": folder " + folder.path().string() +
              " is read only; values are kept in memory only");
    } else if (Status status = folder.ensureExists(); !status) {
        trace("Saved data " + inQuotes(_name) + ": " + status.error() + "; values are kept in memory only");
    } else {
        open();
    }
    // Reached after a read-only folder, a folder that cannot be created or a failed open().
    // inspect() creates the table here too, so the other methods need no separate case for memory.
    if (!_db) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        _db.reset(raw);
        int rc = SQLITE_OK;
        if (!raw || !inspect(raw, rc).empty()) {
            throw std::runtime_error("Saved data: SQLite cannot open a database in memory");
        }
        _persistent = false;
    }
}

void KeyValueStore::open()
{
    // Opens and inspects the file once. On each failing path the local owner closes the connection
    // before the caller goes on, so the file is no longer held open when it is moved aside.
    auto attempt = [this](std::string& problem, int& rc) -> std::unique_ptr<sqlite3, Closer> {
        sqlite3* raw = nullptr;
        rc = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<sqlite3, Closer> db(raw);
        if (rc != SQLITE_OK) {
            // SQLite gives no handle at all when it lacks the memory for one, and then only the
            // code can be turned into text.
            problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            return nullptr;
        }
        // Another connection's lock is waited for up to 1000 milliseconds before a call fails as
        // busy.
        sqlite3_busy_timeout(raw, 1000);
        sqlite3_extended_result_codes(raw, 1);
        problem = inspect(raw, rc);
        if (problem.empty()) {
            rc = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                problem = sqlite3_errmsg(raw);
            }
        }
        if (!problem.empty()) {
            return nullptr;
        }
        return db;
    };

    std::string problem;
    int rc = SQLITE_OK;
    std::unique_ptr<sqlite3, Closer> db = attempt(problem, rc);
    // Only damage, or a readable file that inspect() turned down, is moved aside. Other errors,
    // such as a lock or a missing permission, say nothing against the content, so the file stays
    // where it is and the store runs in memory.
    if (!db && (isDamage(rc) || rc == SQLITE_OK)) {
        std::string error;
        if (!moveAside(_file, error)) {
            trace("Saved data " + inQuotes(_name) + ": store file " + _file.string() + " is damaged (" + problem +
                  ") and cannot be moved aside (" + error + "); values are kept in memory only");
            return;
        }
        trace("Saved data " + inQuotes(_name) + ": store file " + _file.string() + " is damaged (" + problem +
              "); kept as " + _file.string() + ".corrupt, starting empty");
        // The path is free now, so this attempt creates a new file, which inspect() finds empty
        // and sets up.
        db = attempt(problem, rc);
    }
    if (!db) {
        trace("Saved data " + inQuotes(_name) + ": cannot open " + _file.string() + " (" + problem +
              "); values are kept in memory only");
        return;
    }
    _db = std::move(db);
    _persistent = true;
}

KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

std::optional<KeyValueStore::Value> KeyValueStore::get(std::string_view key) const
{
    int rc = SQLITE_OK;
    Statement statement = prepare(_db.get(), "SELECT kind, value FROM entries WHERE key = ?1", rc);
    if (rc == SQLITE_OK) {
        bindText(statement.get(), 1, key);
        rc = sqlite3_step(statement.get());
    }
    // A missing key is an ordinary answer and leaves no trace line, unlike the failures below.
    if (rc == SQLITE_DONE) {
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        trace("Saved data " + inQuotes(_name) + ": cannot read " + inQuotes(key) + " (" + sqlite3_errmsg(_db.get()) +
              ")");
        return std::nullopt;
    }
    sqlite3_stmt* row = statement.get();
    // The kind says what was saved and the column type what SQLite really holds. When they do not
    // fit, as with KIND_BOOL beside a text, the value is reported as unreadable and not converted.
    int type = sqlite3_column_type(row, 1);
    switch (sqlite3_column_int64(row, 0)) {
    case KIND_BOOL:
        if (type == SQLITE_INTEGER) {
            return Value(sqlite3_column_int64(row, 1) != 0);
        }
        break;
    case KIND_INT:
        if (type == SQLITE_INTEGER) {
            return Value(static_cast<std::int64_t>(sqlite3_column_int64(row, 1)));
        }
        break;
    case KIND_DOUBLE:
        // SQLite keeps a NaN as NULL.
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            return Value(sqlite3_column_double(row, 1));
        }
        if (type == SQLITE_NULL) {
            return Value(std::numeric_limits<double>::quiet_NaN());
        }
        break;
    case KIND_STRING:
        if (type == SQLITE_TEXT) {
            // The text is fetched before its size, since the fetch may convert the value and so
            // change the byte count. The size is passed on, so zero bytes inside the string are
            // kept.
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 1));
            return Value(text ? std::string(text, size) : std::string());
        }
        break;
    default:
        break;
    }
    trace("Saved data " + inQuotes(_name) + ": the value of " + inQuotes(key) + " is unreadable; ignored");
    return std::nullopt;
}

// Reads the whole value, so a key whose value is unreadable counts as absent, just as it does for
// get().
bool KeyValueStore::has(std::string_view key) const { return get(key).has_value(); }

bool KeyValueStore::set(std::string_view key, const Value& value)
{
    return change("save", key, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)", &value);
}

bool KeyValueStore::remove(std::string_view key)
{
    return change("remove", key, "DELETE FROM entries WHERE key = ?1", nullptr);
}

bool KeyValueStore::clear() { return change("clear", {}, "DELETE FROM entries", nullptr); }

// Runs one statement, which SQLite commits by itself because no transaction is open. Parameter 1
// is the key, and 2 and 3 are the kind and the value when there is one. False means that nothing
// reached the disk; the change may still have been made in memory.
bool KeyValueStore::change(std::string_view what, std::string_view key, const char* sql, const Value* value)
{
    // An empty key is quoted as "" when it is saved or removed; only clear() speaks of the whole
    // store.
    std::string subject = key.empty() && what == "clear" ? std::string("the store") : inQuotes(key);
    int rc = SQLITE_OK;
    Statement statement = prepare(_db.get(), sql, rc);
    if (rc == SQLITE_OK) {
        // The statement of clear() has no parameters, so there is nowhere to bind the key.
        if (sqlite3_bind_parameter_count(statement.get()) >= 1) {
            bindText(statement.get(), 1, key);
        }
        if (value) {
            sqlite3_stmt* s = statement.get();
            std::visit(
                [s](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The kind is chosen by the exact type held in the variant, so true is stored
                    // as kind 0 with value 1, and the integer 1 as kind 1 with value 1. get() can
                    // then tell them apart.
                    if constexpr (std::is_same_v<T, bool>) {
                        sqlite3_bind_int(s, 2, KIND_BOOL);
                        sqlite3_bind_int(s, 3, v ? 1 : 0);
                    } else if constexpr (std::is_same_v<T, std::int64_t>) {
                        sqlite3_bind_int(s, 2, KIND_INT);
                        sqlite3_bind_int64(s, 3, v);
                    } else if constexpr (std::is_same_v<T, double>) {
                        sqlite3_bind_int(s, 2, KIND_DOUBLE);
                        sqlite3_bind_double(s, 3, v);
                    } else {
                        sqlite3_bind_int(s, 2, KIND_STRING);
                        bindText(s, 3, v);
                    }
                },
                *value);
        }
        // Removing a key that does not exist also ends in SQLITE_DONE and so counts as success.
        rc = sqlite3_step(statement.get());
    }
    if (rc != SQLITE_DONE) {
        trace("Saved data " + inQuotes(_name) + ": cannot " + std::string(what) + " " + subject + " (" +
              sqlite3_errmsg(_db.get()) + ")");
        return false;
    }
    // The statement has already run here, so get() returns the new value although the caller is
    // told false.
    if (!_persistent) {
        trace("Saved data " + inQuotes(_name) + ": " + subject + " changed in memory only, not saved");
        return false;
    }
    return true;
}

} // namespace platform
