#pragma once
// One AMF3 value as the codec reads and writes it: undefined, null, a boolean,
// an integer, a double, a string, an array or a typed object. Arrays and
// objects are immutable once wrapped in a Value and shared between copies, so
// a value is cheap to copy and a file that refers to one object twice yields
// one shared node, not two copies. Value, Members, Array and Object are one
// recursive type and live together here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::amf {

class Array;
class Object;
namespace detail {
class Decoder;
}

class Value {
public:
    enum class Type { Undefined, Null, Boolean, Integer, Double, String, Array, Object };

    Value() = default; ///< undefined
    Value(std::nullptr_t) : _data(NullTag{}) {}
    Value(bool value) : _data(value) {}
    Value(std::int32_t value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(const char* value) : _data(std::string(value)) {} // not the bool overload
    Value(Array value);
    Value(Object value);

    [[nodiscard]] Type type() const { return static_cast<Type>(_data.index()); }
    [[nodiscard]] bool isUndefined() const { return type() == Type::Undefined; }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }

    [[nodiscard]] std::optional<bool> asBool() const;
    /// An integer, or a double that is a whole number within the range of
    /// int32 (so 3.0 reads as 3); nothing for NaN, infinities, fractions and
    /// out-of-range doubles.
    [[nodiscard]] std::optional<std::int32_t> asInt() const;
    /// An integer or a double.
    [[nodiscard]] std::optional<double> asNumber() const;
    /// The accessors below return null when the value is of another type; the
    /// pointer lives as long as this value (or a copy of it).
    [[nodiscard]] const std::string* asString() const;
    [[nodiscard]] const Array* asArray() const;
    [[nodiscard]] const Object* asObject() const;

    /// Structural equality. Doubles compare by bit pattern (NaN equals NaN,
    /// -0 differs from 0), and an integer never equals a double.
    friend bool operator==(const Value& a, const Value& b);

private:
    struct NullTag {};
    // The order follows Type.
    std::variant<std::monostate, NullTag, bool, std::int32_t, double, std::string,
                 std::shared_ptr<const Array>, std::shared_ptr<const Object>>
        _data;

    friend class detail::Decoder;
    explicit Value(std::shared_ptr<const Array> array) : _data(std::move(array)) {}
    explicit Value(std::shared_ptr<const Object> object) : _data(std::move(object)) {}
};

/// Named values in the order they were added; no name appears twice.
class Members {
public:
    struct Member {
        std::string name;
        Value value;
        [[nodiscard]] friend bool operator==(const Member& a, const Member& b) = default;
    };

    /// Replaces the value of a member of that name in place, else appends.
    void set(std::string name, Value value);
    [[nodiscard]] const Value* find(std::string_view name) const;
    [[nodiscard]] std::size_t size() const { return _members.size(); }
    [[nodiscard]] bool empty() const { return _members.empty(); }
    [[nodiscard]] auto begin() const { return _members.begin(); }
    [[nodiscard]] auto end() const { return _members.end(); }
    [[nodiscard]] const Member& operator[](std::size_t index) const { return _members[index]; }

    [[nodiscard]] friend bool operator==(const Members& a, const Members& b) = default;

private:
    friend class detail::Decoder; // appends names it has already checked
    std::vector<Member> _members;
};

/// An AMF3 array: the dense part (indices 0..n-1) and the associative part.
class Array {
public:
    std::vector<Value> dense;
    Members associative;

    [[nodiscard]] friend bool operator==(const Array& a, const Array& b) = default;
};

/// A typed object. The class name is the alias the file gives ("" for an
/// anonymous object); the sealed members are the traits' members in their
/// order, and only a dynamic object may have dynamic members.
class Object {
public:
    Object() = default;
    explicit Object(std::string name) : className(std::move(name)) {}

    std::string className;
    Members sealed;
    bool dynamic = false;
    Members dynamicMembers;

    /// A sealed member of that name, else a dynamic one, else null.
    [[nodiscard]] const Value* find(std::string_view name) const;

    [[nodiscard]] friend bool operator==(const Object& a, const Object& b) = default;
};

} // namespace platform::amf
