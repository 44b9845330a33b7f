/*
 * Puts a typed, forgiving layer over a key-value store: reads and writes go straight to it, and
 * the as... converters turn whatever comes back into a plain value. The optional _store doubles as
 * the open flag; once destroy() empties it, every access becomes a no-op or reads as nothing.
 */
#include "vantorgame/SavedData.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zozizav {

SavedData::SavedData(const std::string& name) : _name(name), _store(std::in_place, name) {}

void SavedData::setData(const std::string& key, const std::optional<Value>& value)
{
    if (!_store) {
        return;
    }
    // The store traces a failed write; the game goes on without it.
    if (value) {
        static_cast<void>(_store->set(key, *value));
    } else {
        static_cast<void>(_store->remove(key));
    }
}

bool SavedData::hasData(const std::string& key) const { return _store && _store->has(key); }

std::optional<SavedData::Value> SavedData::getData(const std::string& key, const std::optional<Value>& defaultValue)
{
    // A closed handle ignores the default too, so getInt with a default of 5 returns 0 here.
    if (!_store) {
        return std::nullopt;
    }
    if (!_store->has(key)) {
        // Without a default this call only removes a key that is already missing, so nothing is
        // created. The default is returned even if storing it fails.
        setData(key, defaultValue);
        return defaultValue;
    }
    return _store->get(key);
}

void SavedData::clearAllData()
{
    if (_store) {
        static_cast<void>(_store->clear());
    }
}

void SavedData::destroy() { _store.reset(); }

bool SavedData::asBool(const std::optional<Value>& value)
{
    const bool* b = value ? std::get_if<bool>(&*value) : nullptr;
    return b && *b;
}

int SavedData::asInt(const std::optional<Value>& value)
{
    if (!value) {
        return 0;
    }
    double number = 0;
    if (const auto* i = std::get_if<std::int64_t>(&*value)) {
        number = double(*i);
    } else if (const auto* d = std::get_if<double>(&*value)) {
        number = *d;
    } else {
        return 0;
    }
    // Must come before the clamp, which would let NaN through to the cast.
    if (!std::isfinite(number)) {
        return 0;
    }
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Clamping first matters because casting a double outside int's range is undefined: 3e9
    // becomes 2147483647, and -2.7 becomes -2.
    return static_cast<int>(std::trunc(std::clamp(number, lo, hi)));
}

double SavedData::asDouble(const std::optional<Value>& value)
{
    if (!value) {
        return 0;
    }
    if (const auto* i = std::get_if<std::int64_t>(&*value)) {
        return double(*i);
    }
    if (const auto* d = std::get_if<double>(&*value)) {
        return *d;
    }
    return 0;
}

std::string SavedData::asString(const std::optional<Value>& value)
{
    // Numbers and flags are not converted to text; they read as the empty string.
    const std::string* s = value ? std::get_if<std::string>(&*value) : nullptr;
    return s ? *s : std::string();
}

} // namespace zozizav
