#pragma once
// The entry object of the desktop build: the start-up switches of the shipped
// game, and the shell's file hooks over the three folders (platform::Folders):
// config.xml and the shipped levels from the application folder, the user's
// levels and screenshots in the documents folder, the board pictures in the
// storage folder. Every write is atomic and a failed one is traced; nothing
// here throws for outside input.
#include "shell/ZerevarOrar.hpp"

#include <cstdint>

namespace zozizav {

class Dravel_Mobile : public ZerevarOrar {
public:
    /// The file name of a level index's board picture: the index and "Win.png".
    [[nodiscard]] static std::string winScreenFileName(int levelIndex);

    Dravel_Mobile();

    [[nodiscard]] platform::Status saveLevel(const LevelSave& level) override;
    /// ".png" or ".jpg"; any other extension writes nothing (a trace line says so).
    void saveBitmapData(const platform::BitmapData& bitmap, const std::string& extension = ".jpg") override;
    void saveWinScreen(const platform::BitmapData& bitmap, int levelIndex) override;
    /// Empty until the picture has loaded; sends ExternalImage::READY on a later frame either way.
    std::shared_ptr<ExternalImage> getWinScreen(int levelIndex) override;

protected:
    /// Reads config.xml; without one, or when it cannot be read or parsed, a trace line and
    /// the built-in configuration.
    void loadConfiguration() override;
    void loadGameLevels() override;
    /// Sorts the level store by name, then the base step.
    void loadGameLevelsComplete() override;
    void loadDebugLevels() override;

    /// Milliseconds since the Unix epoch, which name the screenshots.
    [[nodiscard]] virtual std::int64_t currentTimeMillis() const;
};

} // namespace zozizav
