#pragma once
// One folder of the game's files (the application, documents or storage folder).
// Every name handed in is checked by FileName first, so a name from outside input
// cannot reach past the folder. A writable folder is created, with its parents,
// on first use; a read-only one is never created or written. Every failure comes
// back as a result whose message names the file and the reason.
#include "platform/storage/Result.hpp"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Folder {
public:
    enum class Access { ReadOnly, Writable };

    Folder(std::filesystem::path root, Access access);

    [[nodiscard]] const std::filesystem::path& path() const { return _root; }
    [[nodiscard]] bool writable() const { return _access == Access::Writable; }

    /// The full path of a checked relative path inside the folder; the file need not exist.
    Result<std::filesystem::path> resolve(std::string_view relative) const;
    /// Creates a writable folder that is missing; for a read-only one, whether it exists.
    Status ensureExists() const;
    /// Whether a regular file lies at the relative path.
    [[nodiscard]] bool contains(std::string_view relative) const;

    /// Names of the regular files directly in the folder, or in a subfolder of it,
    /// sorted by their bytes. Entries whose names FileName refuses are left out with a trace line.
    Result<std::vector<std::string>> list(std::string_view subfolder = {}) const;
    Result<Bytes> read(std::string_view relative) const;
    Result<std::string> readText(std::string_view relative) const;
    /// Replaces the file atomically (see writeFileAtomically), creating missing subfolders.
    Status write(std::string_view relative, std::span<const std::uint8_t> bytes) const;
    Status write(std::string_view relative, std::string_view text) const;

    /// All of a regular file.
    static Result<Bytes> readFile(const std::filesystem::path& file);
    /// Writes a temporary file beside the target, flushes it to the disk, renames it
    /// over the target and flushes the folder: afterwards the file holds either
    /// the old bytes or the new ones, never a mix. A failure removes the temporary file.
    static Status writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

private:
    std::filesystem::path _root;
    Access _access;
};

} // namespace platform
