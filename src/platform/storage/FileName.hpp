#pragma once
// The checks every name built from outside input passes before it reaches the
// file system, so that nothing read or typed can escape its folder.
#include "platform/storage/Result.hpp"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace platform {

class FileName {
public:
    /// Longest accepted name, in bytes; leaves room below the file system's limit
    /// for the temporary names of atomic writes.
    static constexpr std::size_t MAX_BYTES = 200;

    /// A name for a file directly in a folder: not empty, at most MAX_BYTES,
    /// no separator ('/' or '\'), no control character (C0, DEL or an encoded C1),
    /// and neither "." nor "..".
    static Status check(std::string_view name);

    /// A path of names joined by '/' that stays inside its folder: not absolute,
    /// empty and "." parts skipped, ".." steps back one part but never above the
    /// folder, every other part as check() wants it. Gives the normalised path,
    /// which is never empty.
    static Result<std::filesystem::path> checkRelative(std::string_view relative);
};

} // namespace platform
