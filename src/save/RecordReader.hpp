#pragma once
// Reads the members of one record object of a level file by name, in any
// order. A member that is absent keeps the field's value; one of the wrong
// kind keeps it too and adds a note (startI: "4", not a 32-bit whole number;
// kept 0), so that a damaged file still yields what it can. Numbers may come
// as integers or doubles. Shared by the three record classes.
#include "platform/formats/Amf3Value.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class RecordReader {
public:
    /// `object` and `notes` must outlive the reader. `context` prefixes every
    /// note ("animals[2]."); it may be empty.
    RecordReader(const platform::amf::Object& object, std::string context, std::vector<std::string>& notes);

    /// A text; null or undefined stands for none (the empty text).
    void read(std::string_view member, std::string& field);
    /// A whole number in the range of int32.
    void read(std::string_view member, std::int32_t& field);
    /// Any finite number.
    void read(std::string_view member, double& field);
    void read(std::string_view member, bool& field);
    /// The member's array; null when it is absent or not an array (noted).
    [[nodiscard]] const platform::amf::Array* array(std::string_view member);

    /// Adds "<context><member>: <text>" to the notes.
    void note(std::string_view member, std::string_view text);
    /// The full name of a member for a note: the context followed by the name.
    [[nodiscard]] std::string where(std::string_view member) const;
    /// Where the notes go, for the readers of nested records.
    [[nodiscard]] std::vector<std::string>& notes() { return _notes; }

    /// The value for a note: a short quoted text, the number, or its kind.
    [[nodiscard]] static std::string describe(const platform::amf::Value& value);

private:
    const platform::amf::Object& _object;
    std::string _context;
    std::vector<std::string>& _notes;
};

} // namespace zozizav
