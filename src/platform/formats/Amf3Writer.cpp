/*
 * Turns a value tree into AMF3 bytes by recursive descent: writeValue picks a marker from the type
 * and passes strings, numbers, arrays and objects to their writers, which come back to it for
 * nested values. The writers append to one buffer and share a string table and a traits list,
 * whose indices must grow in the order in which a reader meets inline strings and traits. Both
 * tables point into the value, so it must stay alive and unchanged until encode returns. Each
 * write call starts a fresh Encoder, because references count from the start of its own output.
 */
#include "platform/formats/Amf3Writer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::amf {

namespace {

// Exclusive bound of a U29, which holds 7 + 7 + 7 + 8 bits. Limits below shift it right by the
// number of flag bits that share the integer with a count or an index.
constexpr std::uint32_t U29_LIMIT = 1u << 29;
constexpr double INTEGER_MIN = -(1 << 28);
constexpr double INTEGER_MAX = (1 << 28) - 1;

class Encoder {
public:
    std::vector<std::uint8_t> encode(const Value& value)
    {
        _out.reserve(256);
        writeValue(value);
        // The buffer is moved out and the tables stay filled, so an Encoder serves one call.
        return std::move(_out);
    }

private:
    std::vector<std::uint8_t> _out;
    std::unordered_map<std::string_view, std::uint32_t> _strings; // views into the value
    std::uint32_t _stringCount = 0;
    std::vector<const Object*> _traits; // the first object written with each traits

    // High groups of 7 bits come first, and a set top bit says that another byte follows: 300
    // becomes 0x82 0x2C (2 * 128 + 44).
    void writeU29(std::uint32_t value)
    {
        if (value >= U29_LIMIT) {
            throw std::logic_error("AMF3: " + std::to_string(value) + " does not fit 29 bits");
        }
        if (value < 0x80) {
            _out.push_back(static_cast<std::uint8_t>(value));
        } else if (value < 0x4000) {
            _out.push_back(static_cast<std::uint8_t>(0x80 | (value >> 7)));
            _out.push_back(static_cast<std::uint8_t>(value & 0x7F));
        } else if (value < 0x200000) {
            _out.push_back(static_cast<std::uint8_t>(0x80 | (value >> 14)));
            _out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 7) & 0x7F)));
            _out.push_back(static_cast<std::uint8_t>(value & 0x7F));
        } else {
            // A fourth byte carries 8 whole bits and no continuation flag, hence shifts of 22, 15
            // and 8 instead of multiples of 7.
            _out.push_back(static_cast<std::uint8_t>(0x80 | (value >> 22)));
            _out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 15) & 0x7F)));
            _out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 8) & 0x7F)));
            _out.push_back(static_cast<std::uint8_t>(value & 0xFF));
        }
    }

    // The limit is exclusive. Callers check before they shift and narrow to 32 bits, since the
    // cast would silently drop the high bits of a larger count.
    void writeCount(std::size_t count, std::size_t limit, const char* what)
    {
        if (count >= limit) {
            throw std::logic_error("AMF3: " + std::to_string(count) + " " + what
                                   + " are more than the format holds");
        }
    }

    void writeString(std::string_view text)
    {
        // An empty string must leave before the count goes up: the reader gives it no index, so
        // counting it would shift later references.
        if (text.empty()) {
            _out.push_back(0x01); // never a reference
            return;
        }
        if (auto found = _strings.find(text); found != _strings.end()) {
            // A clear low bit marks a reference: the third distinct string has index 2 and is
            // repeated as 4. Inline, the bit is set, so a 5-byte string starts with 11.
            writeU29(found->second << 1);
            return;
        }
        writeCount(text.size(), U29_LIMIT >> 1, "string bytes");
        // The reader numbers every inline string; only the first 2^28 can be referred to.
        if (_stringCount < (U29_LIMIT >> 1)) {
            _strings.emplace(text, _stringCount);
        }
        ++_stringCount;
        writeU29(static_cast<std::uint32_t>(text.size() << 1) | 1);
        _out.insert(_out.end(), text.begin(), text.end());
    }

    void writeNumber(double number)
    {
        // NaN fails the comparisons, while -0 passes them and needs the sign test. The range must
        // be known before the cast below, as converting an out-of-range double to an integer is
        // undefined.
        if (number >= INTEGER_MIN && number <= INTEGER_MAX && std::trunc(number) == number
            && !(number == 0 && std::signbit(number))) {
            _out.push_back(0x04);
            // Keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, written
            // as four bytes of 0xFF.
            writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) & (U29_LIMIT - 1));
            return;
        }
        _out.push_back(0x05);
        // Shifting sends the most significant byte first whatever the host's byte order: 1.5 gives
        // 3F F8 and six zero bytes.
        std::uint64_t bits = std::bit_cast<std::uint64_t>(number);
        for (int shift = 56; shift >= 0; shift -= 8) {
            _out.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }

    void writeNamedValues(const Members& members, const char* what)
    {
        for (const Members::Member& member : members) {
            // An empty name would be written as 0x01, the same byte that ends the list, and the
            // reader would stop there.
            if (member.name.empty()) {
                throw std::logic_error(std::string("AMF3: an empty ") + what + " cannot be written");
            }
            writeString(member.name);
            writeValue(member.value);
        }
        _out.push_back(0x01);
    }

    void writeArray(const Array& array)
    {
        _out.push_back(0x09);
        writeCount(array.dense.size(), U29_LIMIT >> 1, "dense values");
        // The format wants the dense count, then the named pairs, then the dense values. Three
        // dense values without names start 09 07 01.
        writeU29(static_cast<std::uint32_t>(array.dense.size() << 1) | 1);
        writeNamedValues(array.associative, "associative key");
        for (const Value& value : array.dense) {
            writeValue(value);
        }
    }

    static bool sameTraits(const Object& a, const Object& b)
    {
        // The sizes must be compared before std::equal, which reads as many elements of b as a
        // has. Member values and dynamic members play no part.
        return a.className == b.className && a.dynamic == b.dynamic && a.sealed.size() == b.sealed.size()
            && std::equal(a.sealed.begin(), a.sealed.end(), b.sealed.begin(),
                          [](const auto& x, const auto& y) { return x.name == y.name; });
    }

    void writeObject(const Object& object)
    {
        if (!object.dynamic && !object.dynamicMembers.empty()) {
            throw std::logic_error("AMF3: object of class \"" + object.className
                                   + "\" has dynamic members but is not dynamic");
        }
        _out.push_back(0x0A);
        auto known = std::find_if(_traits.begin(), _traits.end(),
                                  [&](const Object* other) { return sameTraits(*other, object); });
        auto index = static_cast<std::size_t>(known - _traits.begin());
        if (known != _traits.end() && index < (U29_LIMIT >> 2)) {
            // Index 2 is written as 9: the low bit says the object is inline, the clear second bit
            // that its traits are a reference.
            writeU29(static_cast<std::uint32_t>(index << 2) | 0x01);
        } else {
            writeCount(object.sealed.size(), U29_LIMIT >> 4, "sealed members");
            // Entered before the member values are written, because a nested object with new
            // traits must take the next index, not this one.
            _traits.push_back(&object);
            // Two sealed members on a dynamic object give 2 * 16 + 8 + 3 = 43.
            writeU29(static_cast<std::uint32_t>(object.sealed.size() << 4) | (object.dynamic ? 0x08 : 0)
                     | 0x03);
            writeString(object.className);
            for (const Members::Member& member : object.sealed) {
                writeString(member.name);
            }
        }
        for (const Members::Member& member : object.sealed) {
            writeValue(member.value);
        }
        if (object.dynamic) {
            writeNamedValues(object.dynamicMembers, "dynamic member name");
        }
    }

    void writeValue(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Undefined:
            _out.push_back(0x00);
            return;
        case Value::Type::Null:
            _out.push_back(0x01);
            return;
        case Value::Type::Boolean:
            _out.push_back(*value.asBool() ? 0x03 : 0x02);
            return;
        case Value::Type::Integer:
        case Value::Type::Double:
            writeNumber(*value.asNumber());
            return;
        case Value::Type::String:
            // The marker is written here and not in writeString, which also writes class and
            // member names, and those carry none.
            _out.push_back(0x06);
            writeString(*value.asString());
            return;
        case Value::Type::Array:
            writeArray(*value.asArray());
            return;
        case Value::Type::Object:
            writeObject(*value.asObject());
            return;
        }
    }
};

} // namespace

std::vector<std::uint8_t> write(const Value& value)
{
    return Encoder().encode(value);
}

} // namespace platform::amf
