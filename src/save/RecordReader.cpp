/*
 * Copies members of a decoded object into typed fields and words the notes for those it has to
 * refuse. Each overload looks the member up, returns silently when it is absent or undefined, then
 * either assigns the converted value or leaves the field alone and adds a note. The field must
 * therefore hold its default before the call, as that value both survives and is quoted in the
 * note.
 */
#include "save/RecordReader.hpp"

#include <cmath>
#include <cstdio>

namespace zozizav {

using platform::amf::Value;

namespace {

std::string shortQuoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    // The cut counts bytes: a text of 40 is shown whole, one of 41 loses its last byte and gains
    // the dots, and a multi-byte UTF-8 character may be split there.
    std::string out = "\"";
    for (char c : text.substr(0, shown)) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the comparison
        // with 0x20; the cast keeps them, so only control characters become question marks.
        auto code = static_cast<unsigned char>(c);
        out += (code >= 0x20 && code != 0x7F) ? c : '?';
    }
    out += text.size() > shown ? "...\"" : "\"";
    return out;
}

std::string numberText(double number)
{
    char text[32];
    // Fifteen significant digits keep 0.4 as "0.4" and print a whole 4.0 as "4"; the longest
    // result, with sign and exponent, fits the 32 bytes.
    std::snprintf(text, sizeof text, "%.15g", number);
    return text;
}

} // namespace

RecordReader::RecordReader(const platform::amf::Object& object, std::string context,
                           std::vector<std::string>& notes)
    : _object(object), _context(std::move(context)), _notes(notes)
{
}

void RecordReader::read(std::string_view member, std::string& field)
{
    const Value* value = _object.find(member);
    if (!value || value->isUndefined()) {
        return;
    }
    // Null is a valid value here and overwrites a default that is not empty, whereas undefined was
    // already treated as absent above.
    if (value->isNull()) {
        field.clear();
    } else if (const std::string* text = value->asString()) {
        field = *text;
    } else {
        note(member, describe(*value) + ", not a text; kept " + shortQuoted(field));
    }
}

void RecordReader::read(std::string_view member, std::int32_t& field)
{
    const Value* value = _object.find(member);
    if (!value || value->isUndefined()) {
        return;
    }
    if (auto number = value->asInt()) {
        field = *number;
    } else {
        note(member, describe(*value) + ", not a 32-bit whole number; kept " + std::to_string(field));
    }
}

void RecordReader::read(std::string_view member, double& field)
{
    const Value* value = _object.find(member);
    if (!value || value->isUndefined()) {
        return;
    }
    // The finite check keeps NaN and infinities out of the record, where they would spread through
    // later arithmetic.
    if (auto number = value->asNumber(); number && std::isfinite(*number)) {
        field = *number;
    } else {
        note(member, describe(*value) + ", not a finite number; kept " + numberText(field));
    }
}

void RecordReader::read(std::string_view member, bool& field)
{
    const Value* value = _object.find(member);
    if (!value || value->isUndefined()) {
        return;
    }
    if (auto flag = value->asBool()) {
        field = *flag;
    } else {
        note(member, describe(*value) + ", not true or false; kept " + (field ? "true" : "false"));
    }
}

const platform::amf::Array* RecordReader::array(std::string_view member)
{
    const Value* value = _object.find(member);
    if (!value || value->isUndefined()) {
        return nullptr;
    }
    const platform::amf::Array* array = value->asArray();
    // A null member is present, so unlike an undefined one it gets a note.
    if (!array) {
        note(member, describe(*value) + ", not a list; kept the empty list");
    }
    return array;
}

void RecordReader::note(std::string_view member, std::string_view text)
{
    _notes.push_back(where(member) + ": " + std::string(text));
}

std::string RecordReader::where(std::string_view member) const
{
    return _context + std::string(member);
}

std::string RecordReader::describe(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        return "undefined";
    case Value::Type::Null:
        return "null";
    case Value::Type::Boolean:
        return *value.asBool() ? "true" : "false";
    case Value::Type::Integer:
    case Value::Type::Double:
        return numberText(*value.asNumber());
    case Value::Type::String:
        return shortQuoted(*value.asString());
    case Value::Type::Array:
        return "a list";
    case Value::Type::Object:
        if (value.asObject()->className.empty()) {
            return "an anonymous object";
        }
        return "an object of class " + shortQuoted(value.asObject()->className);
    }
    return "a value";
}

} // namespace zozizav
