/*
 * Runs the common start-up of the game and declares by default what a platform shell has to
 * supply. create() scales the layout, puts up the preloader and starts a loading chain:
 * configuration, game levels, debug levels, then the first screen. Each load hook has to call its
 * Complete method, or the chain stops there; a load or save hook left without an override throws.
 * Afterwards a frame listener keeps music and sounds in step with the game's pause, and a key
 * listener flips a debug switch. The constructor enrols the clean-up that empties the start-up
 * state when the run ends.
 */
#include "shell/ZerevarOrar.hpp"

#include "analytics/Analytics.hpp"
#include "analytics/StatsLogger.hpp"
#include "board/GameData.hpp"
#include "board/PathFinder.hpp"
#include "collections/SpeechCollection.hpp"
#include "settings/DebugSettings.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/media/JpegEncoder.hpp"
#include "platform/media/PngCodec.hpp"
#include "platform/system/Trace.hpp"
#include "play/GameState.hpp"
#include "save/LevelSave.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/PlatformSettings.hpp"
#include "gameaudio/RadioClips.hpp"
#include "settings/SavedSettings.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "states/FakePreloader.hpp"
#include "states/InitAnimationsState.hpp"
#include "states/QuillbayLogoState.hpp"
#include "ui/ExternalImage.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/ui/EmbeddedText.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <stdexcept>

namespace zozizav {

namespace {

// Being noreturn, it lets hooks with a return type, such as saveLevel, consist of this call alone.
[[noreturn]] void missingHandling(const std::string& hook)
{
    throw std::logic_error("Missing handling: " + hook);
}

// The operating system's description, as GameSettings::getDevice reads it.
std::string osDescription()
{
    utsname name{};
    if (uname(&name) != 0) {
        return "unknown";
    }
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

// The level name that a `level` element of the configuration stands for.
std::string levelNameOf(const pugi::xml_node& level)
{
    const std::string text = platform::Xml::text(level);
    const auto end = text.find(".lvl");
    if (end == std::string::npos) {
        platform::trace("LEVEL ORDER: \"" + text + "\" names no .lvl file; its place in the order stays empty");
        // The caller still appends the empty name, so the levels after it keep their index, which
        // the saved-data keys are built from.
        return {};
    }
    // Cuts at the first ".lvl" and drops whatever follows: "Farm.lvl" becomes "Farm".
    return text.substr(0, end);
}

} // namespace

ZerevarOrar::ZerevarOrar()
{
    if (const std::string number = applicationVersion(); !number.empty()) {
        version = "v" + number;
    }
    mobileDeviceType = GameSettings::getDevice(osDescription());
    // The two numbers cancel out: art and layout are made at half size and the whole game is drawn
    // at double. A width of 1024 becomes 512 in layout and 1024 again on the stage. Changing one
    // without the other changes the visible size.
    if (GameSettings::isLowEndDevice(mobileDeviceType)) {
        AnimationCollection::globalScale = 0.5;
        setScale(2);
    }
    // What start-up fills belongs to this run; the next run in the process starts empty.
    Scopes::atEnd(Scope::Run, [] {
        // Captures nothing, because the shell may already be gone when the scope ends: AppSession
        // releases the game first. A new static that start-up fills needs its own line here, or
        // its contents carry over into the next run.
        AnimationCollection::globalScale = 1;
        PlatformSettings::resetToDesignValues();
        GameConstants::LEVEL_ORDER.clear();
        LoadedLevels::getLevels().clear();
        GameSettings::highestUnlockedLevel = 0;
        GameSettings::effectsToSaveWithLevels.clear();
        DebugSettings::showPieceSelectionPaths = false;
    });
}

void ZerevarOrar::playLevel() { changeState<GameState>(); }

ZerevarOrar& ZerevarOrar::instance()
{
    // Casting the pointer gives null for another kind of game, which allows the clearer error
    // below; casting a reference would throw std::bad_cast.
    auto* shell = dynamic_cast<ZerevarOrar*>(&VantorGame::instance());
    if (!shell) {
        throw std::logic_error("ZerevarOrar.instance: the root game is not the application shell");
    }
    return *shell;
}

std::string ZerevarOrar::applicationVersion()
{
#ifdef ZZ_VERSION
    return ZZ_VERSION;
#else
    return {};
#endif
}

void ZerevarOrar::create()
{
    platform::Stage* stage = this->stage();
    if (GameSettings::arcadeModeActive) {
        stage->setDisplayState(platform::DisplayState::FullScreenInteractive);
    }
    // Relies on the constructor having settled globalScale. A second create() in the same run
    // would throw here, as the values are unscaled only at the end of the run.
    PlatformSettings::scaleOnce(AnimationCollection::globalScale);
    EmbeddedText::addFont(PipeText::TURNPIKE, PipeText::TurnpikeFont);
    EmbeddedText::addFont(PipeText::KIMBERLEY, PipeText::KimberleyFont);
    EmbeddedText::addFont(PipeText::HELVETICA, PipeText::HelveticaFont);
    EmbeddedText::addFont(PipeText::HELVETICA_BOLD, PipeText::HelveticaBoldFont);
    // The preloader has to exist before loading starts: the chain marks its sound loading as
    // started and destroys it at the end.
    stage->addChild(FakePreloader::instancePointer());
    GameData::init();
    RadioClips::init();

    platform::trace("Calling loadConfiguration()");
    // With a shell whose hooks load synchronously, as Dravel_Mobile's do, the whole chain down to
    // the choice of the first screen has run when this returns. The mute settings and listeners
    // below come after that.
    loadConfiguration();

    SavedData saved(SavedSettings::SAVE_NAME);
    PipeSounds::instance().setMute(saved.getBool(SavedSettings::MUTE_SFX, false));
    PipeMusic::instance().setMute(saved.getBool(SavedSettings::MUTE_MUSIC, false));
    StatsLogger::instance().log(Analytics::SESSION_START);
    addEventListener(platform::Event::ENTER_FRAME, this, &ZerevarOrar::enterFrameForGameAndMusicPause);
    stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &ZerevarOrar::keyDown);
    stage->setShowDefaultContextMenu(false);
}

void ZerevarOrar::loadConfiguration() { missingHandling("loadConfiguration"); }

void ZerevarOrar::loadConfigurationComplete(pugi::xml_document configuration)
{
    platform::trace("loadConfigurationComplete");
    config = std::move(configuration);
    const pugi::xml_node root = config.document_element();

    for (const pugi::xml_node& levels : root.children("levels")) {
        for (const pugi::xml_node& level : platform::Xml::descendants(levels, "level")) {
            // Appends to the order without clearing it; the clean-up at the end of the run is what
            // makes the next run start from an empty one.
            GameConstants::LEVEL_ORDER.push_back(levelNameOf(level));
        }
    }
    std::string order;
    for (std::size_t i = 0; i < GameConstants::LEVEL_ORDER.size(); ++i) {
        // Puts a comma before each name but the first. An empty place shows up as two commas in a
        // row, as in "A,,B".
        order += (i ? "," : "") + GameConstants::LEVEL_ORDER[i];
    }
    platform::trace("  Levels:" + order);

    PipeSounds::instance().loadFromXML(root.child("sounds"));
    SpeechCollection::init(root.child("speech"));
    FakePreloader::instance().soundLoadStarted = true;

    SavedData saved(SavedSettings::SAVE_NAME);
    // With nothing saved, the level already in GameSettings stands, which is 0 after a run's
    // clean-up.
    if (saved.hasData(SavedSettings::HIGHEST_UNLOCKED_LEVEL)) {
        GameSettings::highestUnlockedLevel = SavedData::asInt(saved.getData(SavedSettings::HIGHEST_UNLOCKED_LEVEL));
    }
    loadGameLevels();
}

void ZerevarOrar::loadGameLevels() { missingHandling("loadGameLevels"); }

void ZerevarOrar::loadGameLevelsComplete() { loadDebugLevels(); }

void ZerevarOrar::loadDebugLevels() { missingHandling("loadDebugLevels"); }

void ZerevarOrar::loadDebugLevelsComplete()
{
    // reloadFromEditor() also ends here. With a screen already up, it stays, and the preloader,
    // destroyed at first start-up, is not touched again.
    if (getState()) {
        return;
    }
    FakePreloader::instance().destroy();
    if (GameSettings::showQuillbayLogo) {
        changeState<QuillbayLogoState>();
    } else {
        changeState<InitAnimationsState>();
    }
}

void ZerevarOrar::reloadFromEditor()
{
    platform::trace("Reloading levels from Editor");
    // Enters the chain at its last load, so the configuration and the game levels are not read
    // again and the level order does not grow.
    loadDebugLevels();
}

platform::Status ZerevarOrar::saveLevel(const LevelSave& /*level*/) { missingHandling("saveLevel"); }

void ZerevarOrar::saveBitmapData(const platform::BitmapData& /*bitmap*/, const std::string& /*extension*/)
{
    missingHandling("saveBitmap");
}

void ZerevarOrar::saveWinScreen(const platform::BitmapData& /*bitmap*/, int /*levelIndex*/)
{
    missingHandling("saveWinScreen");
}

std::shared_ptr<ExternalImage> ZerevarOrar::getWinScreen(int /*levelIndex*/) { missingHandling("getWinScreen"); }

std::optional<platform::Bytes> ZerevarOrar::getByteArrayForBitmap(const platform::BitmapData& bitmap,
                                                                  const std::string& extension)
{
    // Starts empty so that either encoder can fill it; an unknown extension leaves before it is
    // read. The comparison is exact, so ".PNG" or "png" counts as unknown.
    std::optional<platform::Result<platform::Bytes>> encoded;
    if (extension == ".png") {
        encoded.emplace(platform::PngCodec::encode(bitmap));
    } else if (extension == ".jpg") {
        encoded.emplace(platform::JpegEncoder::encode(bitmap, 100));
    } else {
        return std::nullopt;
    }
    if (!encoded->ok()) {
        platform::trace("IMAGE NOT ENCODED as " + extension + ": " + encoded->error());
        return std::nullopt;
    }
    return std::move(*encoded).value();
}

void ZerevarOrar::debug(const std::string& text) { platform::trace(text); }

void ZerevarOrar::applicationDeactivate(platform::Event* in_event)
{
    // Set by hand so that the frame listener knows the sound is already stopped. If the game is
    // not paused when frames run again, the listener sees the difference and resumes both players.
    _isMusicPaused = true;
    PipeMusic::instance().setPauseAll(true);
    PipeSounds::instance().setPauseAll(true);
    VantorGame::applicationDeactivate(in_event);
}

void ZerevarOrar::enterFrameForGameAndMusicPause(platform::Event& /*event*/)
{
    // Acts only when the pause state has changed, so the players are not called on every frame.
    if (isPaused() == _isMusicPaused) {
        return;
    }
    _isMusicPaused = isPaused();
    PipeMusic::instance().setPauseAll(_isMusicPaused);
    PipeSounds::instance().setPauseAll(_isMusicPaused);
}

void ZerevarOrar::keyDown(platform::KeyboardEvent& event)
{
    // A held key's auto-repeat would flip the switch on every repeat.
    if (event.keyCode != platform::Keyboard::P || event.repeat) {
        return;
    }
    // The run's clean-up sets this back to false, so the switch does not outlast the run.
    DebugSettings::showPieceSelectionPaths = !DebugSettings::showPieceSelectionPaths;
    if (!DebugSettings::showPieceSelectionPaths) {
        PathFinder::showPath({});
    }
}

} // namespace zozizav
