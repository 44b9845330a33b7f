/*
 * Implements the typed accessors, equality and name lookup of the value tree. The accessors test
 * which alternative the variant holds and report a mismatch as an empty optional or null, not by
 * throwing. Equality recurses from Value through the defaulted operators of Array, Object and
 * Members and back to Value. Lookups by name walk the members in order, so their cost grows with
 * the member count.
 */
#include "platform/formats/Amf3Value.hpp"

#include <bit>
#include <cmath>
#include <limits>

namespace platform::amf {

Value::Value(Array value) : _data(std::make_shared<const Array>(std::move(value))) {}

Value::Value(Object value) : _data(std::make_shared<const Object>(std::move(value))) {}

std::optional<bool> Value::asBool() const
{
    if (const bool* value = std::get_if<bool>(&_data)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<std::int32_t> Value::asInt() const
{
    if (const std::int32_t* value = std::get_if<std::int32_t>(&_data)) {
        return *value;
    }
    if (const double* value = std::get_if<double>(&_data)) {
        // The range test comes first and is false for NaN, so the cast below
        // only ever sees a value that fits.
        constexpr double low = std::numeric_limits<std::int32_t>::min();
        // Both int32 limits are exact as doubles, so 2147483647.0 passes and 2147483648.0 does
        // not.
        constexpr double high = std::numeric_limits<std::int32_t>::max();
        // A fraction fails the trunc test: 2.5 truncates to 2.0, which differs. -0.0 passes and
        // reads as 0.
        if (*value >= low && *value <= high && std::trunc(*value) == *value) {
            return static_cast<std::int32_t>(*value);
        }
    }
    return std::nullopt;
}

std::optional<double> Value::asNumber() const
{
    if (const std::int32_t* value = std::get_if<std::int32_t>(&_data)) {
        return *value;
    }
    if (const double* value = std::get_if<double>(&_data)) {
        return *value;
    }
    return std::nullopt;
}

const std::string* Value::asString() const
{
    return std::get_if<std::string>(&_data);
}

const Array* Value::asArray() const
{
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&_data);
    return array ? array->get() : nullptr;
}

const Object* Value::asObject() const
{
    const auto* object = std::get_if<std::shared_ptr<const Object>>(&_data);
    return object ? object->get() : nullptr;
}

bool operator==(const Value& a, const Value& b)
{
    // From here on both sides hold the same alternative, so each std::get on b below matches as
    // well as the one on a.
    if (a._data.index() != b._data.index()) {
        return false;
    }
    switch (a.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
        return true;
    case Value::Type::Boolean:
        return std::get<bool>(a._data) == std::get<bool>(b._data);
    case Value::Type::Integer:
        return std::get<std::int32_t>(a._data) == std::get<std::int32_t>(b._data);
    case Value::Type::Double:
        return std::bit_cast<std::uint64_t>(std::get<double>(a._data))
            == std::bit_cast<std::uint64_t>(std::get<double>(b._data));
    case Value::Type::String:
        return std::get<std::string>(a._data) == std::get<std::string>(b._data);
    case Value::Type::Array: {
        const Array* x = a.asArray();
        const Array* y = b.asArray();
        // Two references to one shared node are equal without walking it. The shortcut agrees with
        // the full comparison because even a NaN inside equals itself here.
        return x == y || *x == *y;
    }
    case Value::Type::Object: {
        const Object* x = a.asObject();
        const Object* y = b.asObject();
        return x == y || *x == *y;
    }
    }
    return false;
}

void Members::set(std::string name, Value value)
{
    for (Member& member : _members) {
        if (member.name == name) {
            member.value = std::move(value);
            return;
        }
    }
    // Appending may move the members, so pointers returned earlier by find() must not be used
    // after a set().
    _members.push_back({std::move(name), std::move(value)});
}

const Value* Members::find(std::string_view name) const
{
    for (const Member& member : _members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

const Value* Object::find(std::string_view name) const
{
    // Sealed members come first, so a dynamic member of the same name would be hidden.
    if (const Value* value = sealed.find(name)) {
        return value;
    }
    return dynamicMembers.find(name);
}

} // namespace platform::amf
