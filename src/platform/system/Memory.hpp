#pragma once
// Memory figures of this process for the debug overlay, read from /proc.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct MemoryFigures {
    std::uint64_t residentBytes = 0; ///< in physical memory now
    std::uint64_t virtualBytes = 0;  ///< the whole address space mapped
};

class Memory {
public:
    /// The figures now; nothing when /proc cannot be read.
    [[nodiscard]] static std::optional<MemoryFigures> current();
    /// The figures in the text of a /proc/<pid>/status file (VmRSS and VmSize, in kB);
    /// nothing when either is missing or malformed.
    [[nodiscard]] static std::optional<MemoryFigures> parseStatus(std::string_view status);
};

} // namespace platform
