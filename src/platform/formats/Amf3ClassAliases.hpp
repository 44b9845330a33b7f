#pragma once
// The class aliases of the process: the names under which the game's record
// classes stand in AMF3 files. Start-up registers them before any file is read
// or written. The codec itself never consults this list (a reader keeps every
// class name as the file gives it); the game asks it whether a typed object
// names one of its classes before building a record from it, and an object of
// an unregistered class is then handled as plain data.
#include <string>
#include <string_view>

namespace platform::amf {

/// Registering a name twice is harmless. Thread-safe.
void registerClassAlias(std::string name);
[[nodiscard]] bool isRegisteredClassAlias(std::string_view name);

} // namespace platform::amf
