#pragma once
// Memory figures of this process for the debug overlay, read from /proc (and,
// for the part the allocator keeps for later, from the C library's allocator).
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct MemoryFigures {
    std::uint64_t residentBytes = 0; ///< in physical memory now
    std::uint64_t virtualBytes = 0;  ///< the whole address space mapped
    /// The program's own data in physical memory (heap, stacks, anonymous maps):
    /// what it uses, without the code and files mapped in.
    std::uint64_t inUseBytes = 0;
    /// Pages in physical memory that no other process shares.
    std::uint64_t privateBytes = 0;
    /// Freed memory that the allocator holds for later instead of returning it
    /// (0 where the allocator does not say, as under AddressSanitizer).
    std::uint64_t heldBytes = 0;
};

class Memory {
public:
    /// The figures now; nothing when /proc cannot be read.
    [[nodiscard]] static std::optional<MemoryFigures> current();
    /// The figures in the text of a /proc/<pid>/status file (VmRSS and VmSize, in kB, and
    /// RssAnon for the memory in use, which older kernels lack: then it is VmRSS);
    /// nothing when VmRSS or VmSize is missing or malformed. The private and held figures stay 0.
    [[nodiscard]] static std::optional<MemoryFigures> parseStatus(std::string_view status);
    /// The private bytes in the text of a /proc/<pid>/smaps_rollup file (Private_Clean plus
    /// Private_Dirty); nothing when either is missing or malformed.
    [[nodiscard]] static std::optional<std::uint64_t> parsePrivate(std::string_view smapsRollup);
};

} // namespace platform
