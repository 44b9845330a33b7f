/*
 * Moves level records between folders and the level store. Both readers run the same loop,
 * readFolder, and differ in the rule that names a record: shipped levels go by their file name,
 * the user's by the name inside. A file passes through readLevelFile, which checks, decodes and
 * repairs it, before it is handed to LoadedLevels. saveLevel goes the other way, from the record's
 * name to a checked file name and an encoded file.
 */
#include "save/LevelFiles.hpp"

#include "platform/storage/FileName.hpp"
#include "platform/system/Trace.hpp"
#include "save/LoadedLevels.hpp"

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace zozizav {

namespace {

namespace fs = std::filesystem;
using platform::Folder;
using platform::Result;
using platform::Status;

std::string pathOf(const Folder& folder, std::string_view fileName)
{
    return (folder.path() / fs::path(fileName)).string();
}

// What an atomic write leaves behind when the game stops before the rename:
// ".01.lvl.<pid>-<n>.tmp". It may hold half a level.
bool isLeftoverOfWrite(std::string_view fileName)
{
    // The size test asks for more than the ending, so a file called just ".tmp" does not count.
    constexpr std::string_view ending = ".tmp";
    return fileName.size() > ending.size() && fileName.front() == '.'
        && fileName.substr(fileName.size() - ending.size()) == ending;
}

// Reads every level file of the folder in the order of the sorted listing and
// asks `nameOf` for the name each record is stored under, or why it is refused.
int readFolder(const Folder& folder,
               const std::function<Result<std::string>(std::string_view fileName, const LevelSave& level)>& nameOf)
{
    auto listing = folder.list();
    if (!listing) {
        platform::trace("LEVEL FILES NOT READ: " + listing.error());
        return 0;
    }
    int added = 0;
    for (const std::string& fileName : listing.value()) {
        if (!LevelFiles::isLevelFileName(fileName)) {
            continue;
        }
        std::string path = pathOf(folder, fileName);
        // Such a name still contains ".lvl", so the test above lets it through and it has to be
        // turned away here, before half a level is decoded.
        if (isLeftoverOfWrite(fileName)) {
            platform::trace("LEVEL FILE SKIPPED: " + path + ": the temporary file of an unfinished write");
            continue;
        }
        auto level = LevelFiles::readLevelFile(folder, fileName);
        if (!level) {
            platform::trace("LEVEL FILE SKIPPED: " + path + ": " + level.error());
            continue;
        }
        auto name = nameOf(fileName, *level.value());
        if (!name) {
            platform::trace("LEVEL FILE SKIPPED: " + path + ": " + name.error());
            continue;
        }
        // Set after nameOf, which may take its answer from the name in the record; the store then
        // sees the chosen one.
        level.value()->name = std::move(name).value();
        LoadedLevels::addLevel(std::move(level).value());
        ++added;
    }
    return added;
}

} // namespace

bool LevelFiles::isLevelFileName(std::string_view fileName)
{
    // The match may stand anywhere in the name, so "01.lvl.bak" counts as well as "01.lvl".
    return fileName.find(EXTENSION) != std::string_view::npos;
}

std::string LevelFiles::levelNameFromFileName(std::string_view fileName)
{
    // The first match ends the name: "01.lvl.bak" gives "01", and ".lvl" gives an empty name,
    // which readGameLevels refuses. Without the extension find returns npos and the whole file
    // name comes back.
    return std::string(fileName.substr(0, fileName.find(EXTENSION)));
}

Result<std::string> LevelFiles::fileNameForLevel(std::string_view levelName)
{
    if (levelName.empty()) {
        return Result<std::string>::failure("the level has no name");
    }
    std::string fileName = std::string(levelName) + std::string(EXTENSION);
    // Checked with the extension on, since that is the name the folder gets.
    if (Status checked = platform::FileName::check(fileName); !checked) {
        return Result<std::string>::failure(checked.error());
    }
    return Result<std::string>::success(std::move(fileName));
}

Result<std::shared_ptr<LevelSave>> LevelFiles::readLevelFile(const Folder& folder, std::string_view fileName)
{
    using R = Result<std::shared_ptr<LevelSave>>;
    auto file = folder.resolve(fileName);
    if (!file) {
        return R::failure(file.error());
    }
    // Checked before reading, so that neither a huge file nor anything but a
    // regular file (a pipe would block the read) is opened.
    std::error_code error;
    if (!fs::is_regular_file(file.value(), error)) {
        return R::failure("not a regular file");
    }
    std::uintmax_t size = fs::file_size(file.value(), error);
    if (error) {
        return R::failure("cannot read: " + error.message());
    }
    // The limit is 1 << 20, or 1048576 bytes; a file of exactly that size is still read.
    if (size > MAX_FILE_BYTES) {
        return R::failure(std::to_string(size) + " bytes, more than a level file holds ("
                          + std::to_string(MAX_FILE_BYTES) + ")");
    }
    auto bytes = folder.read(fileName);
    if (!bytes) {
        return R::failure(bytes.error());
    }
    // Decoding and table repair add to the same notes, which are traced once the level has
    // decoded; after a failed decode just the error is returned.
    std::vector<std::string> notes;
    auto level = LevelSave::decode(bytes.value(), notes);
    if (!level) {
        return R::failure(level.error());
    }
    level.value().normaliseTables(notes);
    std::string path = file.value().string();
    for (const std::string& note : notes) {
        platform::trace("LEVEL FILE REPAIRED: " + path + ": " + note);
    }
    return R::success(std::make_shared<LevelSave>(std::move(level).value()));
}

int LevelFiles::readGameLevels(const Folder& folder)
{
    return readFolder(folder, [](std::string_view fileName, const LevelSave&) {
        std::string name = levelNameFromFileName(fileName);
        if (name.empty()) {
            return Result<std::string>::failure("no level name before \".lvl\"");
        }
        return Result<std::string>::success(std::move(name));
    });
}

int LevelFiles::readUserLevels(const Folder& folder)
{
    return readFolder(folder, [](std::string_view, const LevelSave& level) {
        if (level.name.empty()) {
            return Result<std::string>::failure("the record has no level name");
        }
        return Result<std::string>::success(level.name);
    });
}

Status LevelFiles::saveLevel(const LevelSave& level, const Folder& folder)
{
    // The name is settled first, so a refused one returns before anything is encoded or written.
    auto fileName = fileNameForLevel(level.name);
    if (!fileName) {
        platform::trace("LEVEL NOT SAVED: " + fileName.error());
        return fileName.status();
    }
    Status written = folder.write(fileName.value(), level.encode());
    if (!written) {
        platform::trace("LEVEL NOT SAVED: " + written.error());
    }
    return written;
}

} // namespace zozizav
