#pragma once
// Reading the shipped and the user's level files into the level store, and
// writing a level file. The shell's level hooks call these.
//
// Level files are outside input (anything can write the documents folder),
// so reading is guarded: only regular files directly in the folder count, in
// the sorted order of their names, and a file counts when its file name (not
// its folder's path) contains ".lvl". A file that cannot be read or decoded is
// skipped with a trace line that names it and the reason, and every other
// file still loads. A record whose pipe or terrain table is not 11 x 10 is
// padded or cut to that shape with a trace line and kept: the board refuses
// what it cannot play, and the editor can still repair it.
//
// LevelSave::registerClassAliases must have run first.
#include "platform/storage/Folder.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Result.hpp"
#include "save/LevelSave.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zozizav {

class LevelFiles {
public:
    LevelFiles() = delete;

    static constexpr std::string_view EXTENSION = ".lvl";
    /// Larger files are skipped unread; a full level takes a few kilobytes.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;

    /// Whether a file name marks a level file: it contains ".lvl" anywhere.
    [[nodiscard]] static bool isLevelFileName(std::string_view fileName);
    /// The name a shipped level takes from its file: the file name up to the first ".lvl".
    [[nodiscard]] static std::string levelNameFromFileName(std::string_view fileName);
    /// The file a level of that name is saved as, "<name>.lvl", once the folder
    /// API's name checks accept it; refused for an empty name.
    [[nodiscard]] static platform::Result<std::string> fileNameForLevel(std::string_view levelName);

    /// Reads one level file of the folder: decoded, tables made 11 x 10 (with a
    /// trace line naming the file for each repair). A failure says why.
    [[nodiscard]] static platform::Result<std::shared_ptr<LevelSave>> readLevelFile(const platform::Folder& folder,
                                                                                   std::string_view fileName);

    /// Adds every shipped level of the folder to the level store, each named by
    /// its file whatever its record says; a later file of the same name
    /// replaces an earlier one in place. Does not sort. Returns how many files were added.
    static int readGameLevels(const platform::Folder& folder = platform::Folders::application());
    /// Adds every user level of the folder to the level store under the name
    /// stored in it, replacing a stored level of that name in place or
    /// appending. Returns how many files were added.
    static int readUserLevels(const platform::Folder& folder = platform::Folders::documents());

    /// Writes the level atomically as "<name>.lvl" into the folder. Refuses a
    /// name the folder API's checks refuse, or an empty one, and writes
    /// nothing then. Every failure is traced and returned; the store is not touched.
    static platform::Status saveLevel(const LevelSave& level,
                                      const platform::Folder& folder = platform::Folders::documents());
};

} // namespace zozizav
