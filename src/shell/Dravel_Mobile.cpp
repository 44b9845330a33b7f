/*
 * Feeds start-up from files and writes levels and pictures to disk. The constructor sets the
 * switches; loading then runs as one chain in which each step calls the next: configuration,
 * shipped levels, sorting, user levels, with the base class working in between and choosing the
 * first screen. An unusable configuration is replaced by the built-in one, so that the chain goes
 * on. Pictures are encoded by the base class first, and a failed encoding is traced and writes
 * nothing.
 */
#include "shell/Dravel_Mobile.hpp"

#include "settings/DebugSettings.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Clock.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameSettings.hpp"
#include "save/LevelFiles.hpp"
#include "save/LoadedLevels.hpp"
#include "ui/ExternalImage.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

namespace {

constexpr const char* CONFIG_FILE = "config.xml";

// Writes the bytes atomically; a failure is traced under `what`.
void writeFile(const platform::Folder& folder, const std::string& fileName, const platform::Bytes& bytes,
               const std::string& what)
{
    if (platform::Status written = folder.write(fileName, bytes); !written) {
        platform::trace(what + " NOT SAVED: " + written.error());
    }
}

} // namespace

std::string Dravel_Mobile::winScreenFileName(int levelIndex) { return std::to_string(levelIndex) + "Win.png"; }

Dravel_Mobile::Dravel_Mobile()
{
    // A caller that wants debug commands has to allow them after construction, since this line
    // turns them off. The end of the loading chain reads showQuillbayLogo to choose the first
    // screen.
    DebugSettings::allowDebugCommands = false;
    GameSettings::showQuillbayLogo = true;
    AnimationCollection::cutTimePerFrame = 250;
    GameSettings::replaceAnimatedBackgroundWithStaticBackground = true;
    GameSettings::hackAssetConfigurationForLowPowerDevices = true;
    GameSettings::allowCloudEffect = false;
}

void Dravel_Mobile::loadConfiguration()
{
    platform::trace("Loading config.xml");
    const platform::Folder folder = platform::Folders::application();
    pugi::xml_document configuration;
    if (folder.contains(CONFIG_FILE)) {
        auto text = folder.readText(CONFIG_FILE);
        if (!text) {
            platform::trace("CONFIGURATION NOT READ: " + text.error());
        } else {
            const std::string origin = (folder.path() / CONFIG_FILE).string();
            configuration = platform::Xml::parseText(text.value(), origin);
            const pugi::xml_node root = configuration.document_element();
            // The string_view makes this compare characters; two plain char pointers would compare
            // addresses. A missing root gets no message here and is caught by the check below.
            if (root && std::string_view(root.name()) != "config") {
                platform::trace("CONFIGURATION NOT READ: " + origin + ": the root element is <" + root.name() +
                                ">, not <config>");
                // Emptying the document lets the two checks below treat a wrong root just like a
                // file that gave no root at all.
                configuration.reset();
            }
        }
        // A damaged file is as good as none: the game still starts, without its content.
        if (!configuration.document_element()) {
            platform::trace("CONFIGURATION: using the built-in configuration");
        }
    }
    // Also reached when there is no config.xml, because the document is then still empty.
    if (!configuration.document_element()) {
        configuration = platform::Xml::parseText(BUILT_IN_CONFIGURATION, "the built-in configuration");
    }
    // An xml_document cannot be copied, so it is handed over by move. The later loading steps run
    // inside this call.
    loadConfigurationComplete(std::move(configuration));
}

void Dravel_Mobile::loadGameLevels()
{
    platform::trace("Loading game levels");
    LevelFiles::readGameLevels(platform::Folders::application());
    loadGameLevelsComplete();
}

void Dravel_Mobile::loadGameLevelsComplete()
{
    // Sorts before the base step goes on to read the user levels, so this sort covers just what
    // the store holds by then.
    LoadedLevels::sortLevels();
    ZerevarOrar::loadGameLevelsComplete();
}

void Dravel_Mobile::loadDebugLevels()
{
    platform::trace("Loading debug levels - overrides game levels");
    LevelFiles::readUserLevels(platform::Folders::documents());
    loadDebugLevelsComplete();
}

platform::Status Dravel_Mobile::saveLevel(const LevelSave& level)
{
    return LevelFiles::saveLevel(level, platform::Folders::documents());
}

void Dravel_Mobile::saveBitmapData(const platform::BitmapData& bitmap, const std::string& extension)
{
    const auto bytes = getByteArrayForBitmap(bitmap, extension);
    if (!bytes) {
        platform::trace("SCREENSHOT NOT SAVED: no image of type \"" + extension + "\"");
        return;
    }
    // The extension carries its own dot and is appended as it is: at 1700000000000 ms, ".png"
    // gives "1700000000000.png".
    writeFile(platform::Folders::documents(), std::to_string(currentTimeMillis()) + extension, *bytes, "SCREENSHOT");
}

void Dravel_Mobile::saveWinScreen(const platform::BitmapData& bitmap, int levelIndex)
{
    // The type is fixed because winScreenFileName ends in ".png"; level index 3 is stored as
    // "3Win.png".
    const auto bytes = getByteArrayForBitmap(bitmap, ".png");
    if (!bytes) {
        platform::trace("BOARD PICTURE NOT SAVED: the picture of level index " + std::to_string(levelIndex) +
                        " could not be encoded");
        return;
    }
    writeFile(platform::Folders::storage(), winScreenFileName(levelIndex), *bytes, "BOARD PICTURE");
}

std::shared_ptr<ExternalImage> Dravel_Mobile::getWinScreen(int levelIndex)
{
    auto image = std::make_shared<ExternalImage>();
    // Folder and name must match those in saveWinScreen, or the stored picture is not found.
    image->url = (platform::Folders::storage().path() / winScreenFileName(levelIndex)).string();
    image->load();
    return image;
}

std::int64_t Dravel_Mobile::currentTimeMillis() const { return platform::epochMilliseconds(); }

} // namespace zozizav
