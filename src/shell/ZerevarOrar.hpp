#pragma once
// The root of the game as the runtime starts it: the framework's root game
// with the start-up sequence, the hooks for the configuration, the level files
// and the images, a pause mirror that keeps music and sound effects in step
// with the pause flag, and the P key.
//
// Start-up is a chain of hooks, each calling the next when it is done:
// loadConfiguration -> loadConfigurationComplete -> loadGameLevels ->
// loadGameLevelsComplete -> loadDebugLevels -> loadDebugLevelsComplete, which
// removes the preloader and requests the first screen. The file hooks of this
// base fail with "Missing handling: <hook>"; the entry object (Dravel_Mobile)
// implements them over the application, documents and storage folders.
//
// The sound managers (PipeSounds, PipeMusic) play through the installed
// SoundOutput, which must be installed before the root reaches the stage.
#include "platform/display/BitmapData.hpp"
#include "platform/storage/Result.hpp"
#include "states/IGameShell.hpp"
#include "vantorgame/VantorGame.hpp"

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>

namespace zozizav {

class ZerevarOrar : public VantorGame, public IGameShell {
public:
    /// The configuration shipped with no `config.xml`: no levels, sounds, speech or animations.
    static constexpr const char* BUILT_IN_CONFIGURATION = "<config><sounds /><movieclips /></config>";

    ZerevarOrar();

    /// The root taken as the shell; std::logic_error when there is none or it is no shell.
    [[nodiscard]] static ZerevarOrar& instance();

    /// "v" and the application's version number; empty when the number cannot be read.
    std::string version;
    /// The parsed configuration; the animation-cache screen hands it to the animation cache.
    pugi::xml_document config;
    /// What GameSettings::getDevice made of the operating system.
    std::string mobileDeviceType;

    /// The application's version number as the build gives it, or "" when it gives none.
    [[nodiscard]] static std::string applicationVersion();

    [[nodiscard]] const std::string& versionText() const override { return version; }
    [[nodiscard]] const pugi::xml_document& configuration() const override { return config; }
    [[nodiscard]] const std::string& deviceType() const override { return mobileDeviceType; }
    void playLevel() override;

    void reloadFromEditor() override;
    [[nodiscard]] platform::Status saveLevel(const LevelSave& level) override;
    void saveBitmapData(const platform::BitmapData& bitmap, const std::string& extension = ".jpg") override;
    void saveWinScreen(const platform::BitmapData& bitmap, int levelIndex) override;
    std::shared_ptr<ExternalImage> getWinScreen(int levelIndex) override;
    /// The bitmap as ".png" or ".jpg" (quality 100) bytes; nothing for any other extension
    /// (compared exactly, dot and lower case) or when the encoder fails.
    [[nodiscard]] virtual std::optional<platform::Bytes> getByteArrayForBitmap(const platform::BitmapData& bitmap,
                                                                               const std::string& extension = ".jpg");
    /// One line of the debug trace.
    virtual void debug(const std::string& text);

    /// Pauses music and sound effects at once, then the framework's deactivation.
    void applicationDeactivate(platform::Event* in_event) override;

protected:
    /// The start-up sequence; runs once when the root is on the stage.
    void create() override;

    virtual void loadConfiguration();
    /// Takes the configuration apart: the level order, the sounds, the speech lines, the
    /// highest unlocked level; then loadGameLevels.
    virtual void loadConfigurationComplete(pugi::xml_document configuration);
    virtual void loadGameLevels();
    /// Calls loadDebugLevels.
    virtual void loadGameLevelsComplete();
    virtual void loadDebugLevels();
    /// Ends start-up: removes the preloader and requests the first screen. Nothing when a
    /// screen exists already (a reload from the editor).
    virtual void loadDebugLevelsComplete();

private:
    void enterFrameForGameAndMusicPause(platform::Event& event);
    void keyDown(platform::KeyboardEvent& event);

    bool _isMusicPaused = false;
};

} // namespace zozizav
