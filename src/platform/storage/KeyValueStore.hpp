#pragma once
// A named store of values that survives restarts: one SQLite file per name in
// the storage folder. Values keep their kind (bool, whole number, double, text).
// Every change is on the disk before it returns. Handles are cheap; all handles
// of one name see the same data, as each reads the file.
//
// Outside input: a store file that is damaged or of another format is moved
// aside as "<file>.corrupt" (replacing an older one) with a trace line, and the
// store starts empty. When no file can be used at all the handle keeps its
// values in memory, and every change reports that it was not saved. A failed
// change returns false and writes a trace line.
#include "platform/storage/Folder.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

class KeyValueStore {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    /// The file name extension of store files.
    static constexpr std::string_view EXTENSION = ".sqlite";

    /// Opens the store `name` in the storage folder, creating it when missing.
    /// A name that FileName refuses is a programming error (std::logic_error).
    explicit KeyValueStore(std::string_view name);
    /// Opens the store `name` in the given folder.
    KeyValueStore(std::string_view name, const Folder& folder);
    ~KeyValueStore();
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    /// The store's file (set even when it could not be used).
    [[nodiscard]] const std::filesystem::path& file() const { return _file; }
    /// False when the values live in memory only because no file could be used.
    [[nodiscard]] bool persistent() const { return _persistent; }

    /// The value under the key; nothing when absent or unreadable.
    [[nodiscard]] std::optional<Value> get(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const;
    /// Stores the value and writes it to the disk. False (and a trace line) when not saved.
    [[nodiscard]] bool set(std::string_view key, const Value& value);
    [[nodiscard]] bool remove(std::string_view key);
    /// Removes every key.
    [[nodiscard]] bool clear();

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    void open();
    [[nodiscard]] bool change(std::string_view what, std::string_view key, const char* sql, const Value* value);

    std::string _name;
    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _db;
    bool _persistent = false;
};

} // namespace platform
