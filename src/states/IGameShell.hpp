#pragma once
// What the screens ask of the application they run in, without including it:
// its version text and configuration, the file hooks for levels and pictures,
// and the switch to the play screen (which sits above the screens). The root
// game implements it; current() finds it through the framework's root.
#include "platform/display/BitmapData.hpp"
#include "platform/storage/Result.hpp"

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>

namespace zozizav {

class ExternalImage;
class LevelSave;

class IGameShell {
public:
    virtual ~IGameShell() = default;

    /// The root game as the shell, or null when there is no root or it is no shell.
    [[nodiscard]] static IGameShell* current();
    /// The shell; std::logic_error when there is none.
    [[nodiscard]] static IGameShell& instance();

    /// "v" and the version number; empty when the number cannot be read.
    [[nodiscard]] virtual const std::string& versionText() const = 0;
    /// The parsed configuration.
    [[nodiscard]] virtual const pugi::xml_document& configuration() const = 0;
    /// What GameSettings::getDevice made of the operating system.
    [[nodiscard]] virtual const std::string& deviceType() const = 0;

    /// Switches to the play screen for the game record's level index.
    virtual void playLevel() = 0;

    /// Reads the user's level files into the level store again (after the editor saved one).
    virtual void reloadFromEditor() = 0;
    /// Writes the record as a level file into the documents folder; the failure says why
    /// (a refused name, an unwritable folder).
    [[nodiscard]] virtual platform::Status saveLevel(const LevelSave& level) = 0;
    /// Writes a screenshot into the documents folder, named by the time in milliseconds.
    virtual void saveBitmapData(const platform::BitmapData& bitmap, const std::string& extension = ".jpg") = 0;
    /// Writes the board picture of a level index into the storage folder.
    virtual void saveWinScreen(const platform::BitmapData& bitmap, int levelIndex) = 0;
    /// An image that loads the board picture of a level index.
    virtual std::shared_ptr<ExternalImage> getWinScreen(int levelIndex) = 0;
};

} // namespace zozizav
