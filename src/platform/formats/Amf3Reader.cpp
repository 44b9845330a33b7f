/*
 * Turns a byte buffer into a Value tree in one forward pass. read() makes a Decoder for the
 * buffer, and readRoot calls readValue, which branches on the marker byte and recurses through
 * readArray and readObject. Strings, traits and nodes enter three tables in order of appearance,
 * and later references are answered from those tables. Two running totals follow the expanded
 * size, references included, so a small input cannot stand for a huge tree. A decoding error goes
 * through fail(), whose exception unwinds the nested calls back to read().
 */
#include "platform/formats/Amf3Reader.hpp"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <deque>
#include <vector>

namespace platform::amf {

namespace {

// Thrown inside the decoder only; read() turns it into an error message.
struct DecodeError {
    std::size_t offset;
    std::string message;
};

// A layout that later objects can name by index. The names are views into the input, so a Traits
// must not outlive the buffer.
struct Traits {
    std::string_view className;
    std::vector<std::string_view> sealedNames;
    bool dynamic = false;
};

// One array or object that references can name by index. Between openEntry and closeEntry, count
// and stringBytes hold the running totals from the start of the node; closeEntry replaces them
// with the node's own share.
struct TableEntry {
    Value value;             ///< set once the array or object is complete
    bool complete = false;
    int height = 0;          ///< levels of nesting, itself included
    std::uint64_t count = 0; ///< values it expands to, itself included
    std::uint64_t stringBytes = 0; ///< bytes of the strings it expands to
};

// A name from the file, shortened and made printable for an error message.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text.substr(0, 40)) {
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    out += text.size() > 40 ? "...\"" : "\"";
    return out;
}

std::string hexByte(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

} // namespace

namespace detail {

// Holds the state of a single pass: position, tables and totals. Nothing resets them, so each
// buffer needs a new Decoder.
class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : _bytes(bytes)
    {
        // Enough for a level file without regrowing; a larger file grows them.
        _strings.reserve(64);
        _objects.reserve(32);
    }

    Value readRoot()
    {
        // The root stands at level 1, so an array there is already the first level of nesting.
        int height = 0;
        Value value = readValue(1, height);
        if (_pos != _bytes.size()) {
            fail(_pos, "extra bytes after the value: " + std::to_string(remaining()));
        }
        return value;
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
    std::vector<std::string_view> _strings; // views into _bytes
    std::deque<Traits> _traits;             // a deque: nested reads append while an entry is in use
    std::vector<TableEntry> _objects;       // arrays and objects, by order of appearance
    // Values so far, with the contents of a referenced node added again at each reference.
    std::uint64_t _expanded = 0;
    std::uint64_t _stringBytes = 0;

    // Being noreturn, it lets the refusing cases in readValue stand without a break or a return.
    [[noreturn]] static void fail(std::size_t offset, std::string message)
    {
        throw DecodeError{offset, std::move(message)};
    }

    [[nodiscard]] std::size_t remaining() const { return _bytes.size() - _pos; }

    std::uint8_t readByte()
    {
        if (_pos >= _bytes.size()) {
            fail(_pos, "the data ends inside a value");
        }
        return _bytes[_pos++];
    }

    // 1 to 4 bytes: seven bits from each of the first three while the high
    // bit is set, then all eight bits of a fourth.
    std::uint32_t readU29()
    {
        // The bytes 0x81 0x00 give (1 << 7) | 0 = 128. Four bytes carry 7 + 7 + 7 + 8 = 29 bits,
        // so the result is always below 0x20000000.
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t byte = readByte();
            if ((byte & 0x80) == 0) {
                return (value << 7) | byte;
            }
            value = (value << 7) | (byte & 0x7F);
        }
        return (value << 8) | readByte();
    }

    double readDouble()
    {
        if (remaining() < 8) {
            fail(_pos, "the data ends inside a double");
        }
        // The most significant byte comes first, so shifting builds the same bits whatever the
        // byte order of the machine.
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | _bytes[_pos++];
        }
        return std::bit_cast<double>(bits);
    }

    std::string_view readString()
    {
        std::size_t at = _pos;
        std::uint32_t header = readU29();
        if ((header & 1) == 0) {
            // The low bit tells a reference from an inline string: header 0x06 is reference 3,
            // header 0x07 is an inline string of 3 bytes.
            std::uint32_t index = header >> 1;
            if (index >= _strings.size()) {
                fail(at, "string reference " + std::to_string(index) + ", but only "
                             + std::to_string(_strings.size()) + " strings were read");
            }
            return _strings[index];
        }
        std::uint32_t length = header >> 1;
        // Must come before the view is made, or the view could reach past the end of the buffer.
        if (length > remaining()) {
            fail(at, "a string of " + std::to_string(length) + " bytes, but only "
                         + std::to_string(remaining()) + " bytes are left");
        }
        std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        if (length > 0) { // the empty string is never in the table
            _strings.push_back(text);
        }
        return text;
    }

    void count(std::uint64_t values, std::size_t at)
    {
        // The sum cannot wrap: the total and any completed entry's count are each at most
        // MAX_EXPANDED_VALUES, far below the 64-bit range.
        _expanded += values;
        if (_expanded > MAX_EXPANDED_VALUES) {
            fail(at, "the value expands to more than " + std::to_string(MAX_EXPANDED_VALUES)
                         + " values");
        }
    }

    void countStringBytes(std::uint64_t bytes, std::size_t at)
    {
        _stringBytes += bytes;
        if (_stringBytes > MAX_STRING_BYTES) {
            fail(at, "the strings exceed " + std::to_string(MAX_STRING_BYTES) + " bytes");
        }
    }

    Value stringValue(std::string_view text, std::size_t at)
    {
        countStringBytes(text.size(), at);
        return Value(text);
    }

    // A count of items each needing at least `bytesEach` bytes, checked before
    // anything is reserved for them.
    void checkCount(std::uint64_t items, std::uint64_t bytesEach, std::size_t at, const char* what)
    {
        // Items come from a 29-bit header, so the product fits easily in 64 bits.
        if (items * bytesEach > remaining()) {
            fail(at, std::to_string(items) + " " + what + ", but only "
                         + std::to_string(remaining()) + " bytes are left");
        }
        // The subtraction cannot go below zero, because count() throws as soon as the total passes
        // the limit.
        if (items > MAX_EXPANDED_VALUES - _expanded) {
            fail(at, std::to_string(items) + " " + what + " are too many");
        }
    }

    static void checkUnique(std::span<const std::string_view> names, std::size_t at, const char* what)
    {
        // Short lists are compared pair by pair, at most 120 comparisons for 16 names, with no
        // allocation. Longer ones are sorted, which puts equal names side by side.
        if (names.size() <= 16) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                for (std::size_t j = i + 1; j < names.size(); ++j) {
                    if (names[i] == names[j]) {
                        fail(at, std::string("the ") + what + " " + quoted(names[i]) + " appears twice");
                    }
                }
            }
            return;
        }
        // Sorts a copy, because the order of the sealed names decides which value belongs to which
        // name.
        std::vector<std::string_view> sorted(names.begin(), names.end());
        std::sort(sorted.begin(), sorted.end());
        auto repeat = std::adjacent_find(sorted.begin(), sorted.end());
        if (repeat != sorted.end()) {
            fail(at, std::string("the ") + what + " " + quoted(*repeat) + " appears twice");
        }
    }

    Value readValue(int level, int& height)
    {
        // Scalars keep height 0; readArray and readObject overwrite it.
        height = 0;
        std::size_t at = _pos;
        std::uint8_t marker = readByte();
        // Counted before the contents are read, so the total that openEntry saves already includes
        // this value. closeEntry and readReference both rely on that.
        count(1, at);
        switch (marker) {
        case 0x00:
            return Value();
        case 0x01:
            return Value(nullptr);
        case 0x02:
            return Value(false);
        case 0x03:
            return Value(true);
        case 0x04: {
            // 29-bit two's complement
            std::uint32_t bits = readU29();
            // Values from 0x10000000 up are negative: 0x1FFFFFFF becomes -1 and 0x10000000 becomes
            // -268435456, while 0x0FFFFFFF stays 268435455.
            return Value(bits >= 0x10000000u ? static_cast<std::int32_t>(bits) - 0x20000000
                                             : static_cast<std::int32_t>(bits));
        }
        case 0x05:
            return Value(readDouble());
        case 0x06:
            return stringValue(readString(), at);
        case 0x09:
            return readArray(at, level, height);
        case 0x0A:
            return readObject(at, level, height);
        case 0x07:
            fail(at, "XML documents are not supported (marker 0x07)");
        case 0x08:
            fail(at, "dates are not supported (marker 0x08)");
        case 0x0B:
            fail(at, "XML is not supported (marker 0x0B)");
        case 0x0C:
            fail(at, "byte arrays are not supported (marker 0x0C)");
        case 0x0D:
        case 0x0E:
        case 0x0F:
        case 0x10:
            fail(at, "vectors are not supported (marker " + hexByte(marker) + ")");
        case 0x11:
            fail(at, "dictionaries are not supported (marker 0x11)");
        default:
            fail(at, "unknown value marker " + hexByte(marker));
        }
    }

    Value readReference(std::uint32_t index, std::size_t at, int level, int& height)
    {
        if (index >= _objects.size()) {
            fail(at, "object reference " + std::to_string(index) + ", but only "
                         + std::to_string(_objects.size()) + " arrays and objects were read");
        }
        const TableEntry& entry = _objects[index];
        // An entry is incomplete exactly while its contents are being read, so a reference to it
        // now must come from inside it.
        if (!entry.complete) {
            fail(at, "object reference " + std::to_string(index)
                         + " points to an array or object that contains it (a cycle)");
        }
        // The node's top sits at this level, hence the - 1. A node of height 3 referenced at level
        // 62 reaches level 64 and passes; at level 63 it would reach 65 and is refused.
        if (level + entry.height - 1 > MAX_DEPTH) {
            fail(at, "arrays and objects nest deeper than " + std::to_string(MAX_DEPTH));
        }
        count(entry.count - 1, at); // its own marker is counted already
        countStringBytes(entry.stringBytes, at);
        height = entry.height;
        // The copy shares the node, so repeated references cost no further decoding.
        return entry.value;
    }

    // Adds a table entry before the contents are read, as the format numbers them.
    std::size_t openEntry(std::size_t at, int level)
    {
        if (level > MAX_DEPTH) {
            fail(at, "arrays and objects nest deeper than " + std::to_string(MAX_DEPTH));
        }
        _objects.emplace_back();
        // Saves the totals at the start, for closeEntry to subtract.
        _objects.back().count = _expanded;
        _objects.back().stringBytes = _stringBytes;
        // An index and not a reference, since nested arrays and objects append to the vector and
        // may move its entries.
        return _objects.size() - 1;
    }

    // Wraps the finished node and makes its entry available to references. childHeight is the
    // greatest height among its members, or 0 if they are all scalars or there are none.
    template <typename Node>
    Value closeEntry(std::size_t index, Node node, int childHeight, int& height)
    {
        TableEntry& entry = _objects[index];
        entry.value = Value(std::make_shared<const Node>(std::move(node)));
        entry.complete = true;
        entry.height = childHeight + 1;
        // The + 1 puts back the node itself, which the saved total already included. For an array
        // of three integers whose marker brought the total to 5, the total is now 8 and the count
        // is 8 - 5 + 1 = 4.
        entry.count = _expanded - entry.count + 1;
        entry.stringBytes = _stringBytes - entry.stringBytes;
        height = entry.height;
        return entry.value;
    }

    // Reads name-value pairs up to the empty name, adding the names to `names`.
    int readNamedValues(Members& members, std::vector<std::string_view>& names, int level)
    {
        int deepest = 0;
        for (;;) {
            std::string_view name = readString();
            if (name.empty()) {
                return deepest;
            }
            int height = 0;
            Value value = readValue(level + 1, height);
            deepest = std::max(deepest, height);
            names.push_back(name);
            // Appended without looking for an earlier member of that name; the callers run
            // checkUnique over the collected names once the list has ended.
            members._members.push_back({std::string(name), std::move(value)});
        }
    }

    Value readArray(std::size_t at, int level, int& height)
    {
        std::uint32_t header = readU29();
        if ((header & 1) == 0) {
            return readReference(header >> 1, at, level, height);
        }
        std::uint32_t denseCount = header >> 1;
        // Opened before any contents are read, so this array gets a lower index than the arrays
        // and objects inside it.
        std::size_t index = openEntry(at, level);
        Array array;
        std::vector<std::string_view> keys;
        int deepest = readNamedValues(array.associative, keys, level);
        checkUnique(keys, at, "associative key");
        // Checked only after the associative part has been consumed, so the count is held against
        // the bytes really left for it. A value takes at least its marker byte.
        checkCount(denseCount, 1, at, "dense values");
        array.dense.reserve(denseCount);
        for (std::uint32_t i = 0; i < denseCount; ++i) {
            int childHeight = 0;
            array.dense.push_back(readValue(level + 1, childHeight));
            deepest = std::max(deepest, childHeight);
        }
        return closeEntry(index, std::move(array), deepest, height);
    }

    // Bit 1 of the header marks inline traits, bit 2 externalizable, bit 3 dynamic, and the rest
    // is the sealed count. Header 0x2B is inline and dynamic with 0x2B >> 4 = 2 sealed members;
    // header 0x05 refers to traits 0x05 >> 2 = 1.
    const Traits& readTraits(std::uint32_t header, std::size_t at)
    {
        if ((header & 2) == 0) {
            std::uint32_t index = header >> 2;
            if (index >= _traits.size()) {
                fail(at, "traits reference " + std::to_string(index) + ", but only "
                             + std::to_string(_traits.size()) + " traits were read");
            }
            return _traits[index];
        }
        if ((header & 4) != 0) {
            fail(at, "externalizable objects are not supported");
        }
        Traits traits;
        traits.dynamic = (header & 8) != 0;
        std::uint32_t sealedCount = header >> 4;
        traits.className = readString();
        checkCount(sealedCount, 2, at, "sealed members"); // a name and a value each
        traits.sealedNames.reserve(sealedCount);
        for (std::uint32_t i = 0; i < sealedCount; ++i) {
            traits.sealedNames.push_back(readString());
        }
        // Done once per definition, so objects that refer to these traits need not compare the
        // sealed names again.
        checkUnique(traits.sealedNames, at, "sealed member");
        _traits.push_back(std::move(traits));
        // Later additions at the end of a deque leave this reference valid, so readObject can hold
        // it while nested objects add traits of their own.
        return _traits.back();
    }

    Value readObject(std::size_t at, int level, int& height)
    {
        std::uint32_t header = readU29();
        if ((header & 1) == 0) {
            return readReference(header >> 1, at, level, height);
        }
        const Traits& traits = readTraits(header, at);
        std::size_t index = openEntry(at, level);
        Object object(std::string(traits.className));
        object.dynamic = traits.dynamic;
        // Needed even though readTraits checked the count: referenced traits take no bytes here,
        // and fewer bytes may be left now than when they were defined.
        checkCount(traits.sealedNames.size(), 1, at, "sealed values");
        object.sealed._members.reserve(traits.sealedNames.size());
        int deepest = 0;
        // The values follow in the order of the names in the traits, without names of their own.
        for (std::string_view name : traits.sealedNames) {
            int childHeight = 0;
            Value value = readValue(level + 1, childHeight);
            deepest = std::max(deepest, childHeight);
            object.sealed._members.push_back({std::string(name), std::move(value)});
        }
        if (traits.dynamic) {
            std::vector<std::string_view> names;
            deepest = std::max(deepest, readNamedValues(object.dynamicMembers, names, level));
            if (!names.empty()) {
                // The sealed names join the list so that a dynamic member repeating one of them is
                // caught too. Without dynamic members there is nothing new to compare.
                names.insert(names.end(), traits.sealedNames.begin(), traits.sealedNames.end());
                checkUnique(names, at, "member");
            }
        }
        return closeEntry(index, std::move(object), deepest, height);
    }
};

} // namespace detail

// The tree owns copies of its strings and names, so the buffer may be released once this returns.
ReadResult read(std::span<const std::uint8_t> bytes)
{
    try {
        detail::Decoder decoder(bytes);
        return {decoder.readRoot(), {}};
    } catch (const DecodeError& error) {
        return {std::nullopt, "AMF3 byte " + std::to_string(error.offset) + ": " + error.message};
    }
}

ReadResult read(std::string_view bytes)
{
    return read(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace platform::amf
