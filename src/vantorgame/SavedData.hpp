#pragma once
// A handle on a named local store that survives restarts. Values are
// true/false, whole numbers, reals and texts, and keep their kind. Every write
// is on the disk before setData returns; a failed write is traced by the store
// and otherwise not reported. Open a handle for each use and drop it after:
// all handles of one name see the same data.
#include "platform/storage/KeyValueStore.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace zozizav {

class SavedData {
public:
    using Value = platform::KeyValueStore::Value;

    /// Opens the store, creating it empty when missing. A name that is no valid file
    /// name is a programming error (std::logic_error).
    explicit SavedData(const std::string& name);

    [[nodiscard]] const std::string& name() const { return _name; }

    /// Stores the value and writes it out at once; nothing removes the key.
    void setData(const std::string& key, const std::optional<Value>& value);
    void setData(const std::string& key, bool flag) { setData(key, Value(flag)); }
    void setData(const std::string& key, int number) { setData(key, Value(std::int64_t(number))); }
    void setData(const std::string& key, double number) { setData(key, Value(number)); }
    void setData(const std::string& key, const char* text) { setData(key, Value(std::string(text))); }
    void setData(const std::string& key, const std::string& text) { setData(key, Value(text)); }
    [[nodiscard]] bool hasData(const std::string& key) const;
    /// The stored value. A missing key first gets the default stored (so a read with a
    /// default creates the key); without a default a missing key reads as nothing.
    std::optional<Value> getData(const std::string& key, const std::optional<Value>& defaultValue = std::nullopt);
    /// Removes every key, on the disk too; the handle stays usable.
    void clearAllData();
    /// Drops the handle; later calls store and find nothing.
    void destroy();

    // Reads with an expected kind: nothing, or a value of another kind, reads as
    // false, 0 or the empty text. A whole number reads as a real and the other way
    // round (truncated), since both are numbers to the caller.
    bool getBool(const std::string& key, bool defaultValue) { return asBool(getData(key, Value(defaultValue))); }
    int getInt(const std::string& key, int defaultValue) { return asInt(getData(key, Value(std::int64_t(defaultValue)))); }
    std::string getString(const std::string& key, const std::string& defaultValue)
    {
        return asString(getData(key, Value(defaultValue)));
    }
    [[nodiscard]] static bool asBool(const std::optional<Value>& value);
    [[nodiscard]] static int asInt(const std::optional<Value>& value);
    [[nodiscard]] static double asDouble(const std::optional<Value>& value);
    [[nodiscard]] static std::string asString(const std::optional<Value>& value);

private:
    std::string _name;
    std::optional<platform::KeyValueStore> _store;
};

} // namespace zozizav
