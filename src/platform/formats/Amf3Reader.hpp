#pragma once
// Decodes one AMF3 value from a buffer that holds it and nothing else (a
// level file). The input is treated as hostile: every length and count is
// checked against the bytes left before anything is allocated, every
// reference against its table, and a bad buffer gives an error message, never
// an exception or a crash. The reader writes no trace; the caller knows the
// file name and traces the message.
//
// Supported: undefined, null, false, true, integer, double, string, array
// (dense and associative parts) and object (sealed and dynamic members, inline
// or referenced traits), with the string, traits and object reference tables.
// Refused: externalizable objects, dates, XML, byte arrays, vectors,
// dictionaries and unknown markers; a reference to an array or object that is
// still being read (a cycle); a member name or associative key repeated
// within one object or array; bytes after the value.
//
// Class names are kept as the file gives them, whether or not the alias is
// registered (Amf3ClassAliases.hpp): an unknown class still decodes as a typed
// object with that name, and the caller decides what to build from it.
#include "platform/formats/Amf3Value.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::amf {

/// Deepest nesting of arrays and objects, counted through references too.
inline constexpr int MAX_DEPTH = 64;
/// Most values a decoded tree may hold when every shared node is counted once
/// for each place it stands in, so that walking the tree stays bounded.
inline constexpr std::uint64_t MAX_EXPANDED_VALUES = 1u << 20;
/// Most bytes of string values in the tree, counted the same way (a short
/// reference to a long string costs its length each time).
inline constexpr std::uint64_t MAX_STRING_BYTES = 16u << 20;

struct [[nodiscard]] ReadResult {
    std::optional<Value> value; ///< set on success
    std::string error;          ///< why it failed, with the byte offset; empty on success

    [[nodiscard]] explicit operator bool() const { return value.has_value(); }
};

[[nodiscard]] ReadResult read(std::span<const std::uint8_t> bytes);
[[nodiscard]] ReadResult read(std::string_view bytes);

} // namespace platform::amf
