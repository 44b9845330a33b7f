#pragma once
// Encodes one AMF3 value, the form of a level file.
//
// A number that is whole and within the 29-bit integer range (-2^28 to
// 2^28 - 1) is written with the integer marker whichever type holds it; any
// other number (a fraction, -0, NaN, an infinity, a larger number) as a double.
// Repeated non-empty strings, class names and member names are written as
// string references, and an object whose traits (class name, sealed names in
// order, dynamic flag) match an earlier one's as a traits reference. Arrays and
// objects are always written inline: a node shared by two places is written
// twice.
#include "platform/formats/Amf3Value.hpp"

#include <cstdint>
#include <vector>

namespace platform::amf {

/// Throws std::logic_error for a value the format cannot hold: a string of
/// 2^28 bytes or more, more than 2^28 - 1 dense values, 2^25 or more sealed
/// members, an empty associative key or dynamic member name, or dynamic
/// members on an object that is not dynamic.
[[nodiscard]] std::vector<std::uint8_t> write(const Value& value);

} // namespace platform::amf
