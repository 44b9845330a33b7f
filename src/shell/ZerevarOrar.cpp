#include "shell/ZerevarOrar.hpp"

#include "analytics/Analytics.hpp"
#include "analytics/StatsLogger.hpp"
#include "board/IndicatorPulseClip.hpp"
#include "board/PathFinder.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/SpeechCollection.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "settings/DebugSettings.hpp"
#include "effects/EffectCollection.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/media/JpegEncoder.hpp"
#include "platform/media/PngCodec.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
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
        return {};
    }
    return text.substr(0, end);
}

} // namespace

ZerevarOrar::ZerevarOrar()
{
    if (const std::string number = applicationVersion(); !number.empty()) {
        version = "v" + number;
    }
    mobileDeviceType = GameSettings::getDevice(osDescription());
    if (GameSettings::isLowEndDevice(mobileDeviceType)) {
        AnimationCollection::globalScale = 0.5;
        setScale(2);
    }
    // Only these effects are kept in level files. A second shell in one process (the tests
    // make many) must not list them twice, or every saved level would hold them twice.
    for (const std::string* type :
         {&EffectTypes::CHILDREN_PLAYING, &EffectTypes::BIRD_ROOSTING, &EffectTypes::STATIONARY_PROTESTERS_30_SECONDS,
          &EffectTypes::STATIONARY_PROTESTERS_45_SECONDS, &EffectTypes::STATIONARY_PROTESTERS_60_SECONDS}) {
        auto& kept = GameSettings::effectsToSaveWithLevels;
        if (std::find(kept.begin(), kept.end(), *type) == kept.end()) {
            kept.push_back(*type);
        }
    }
}

ZerevarOrar& ZerevarOrar::instance()
{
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
    PlatformSettings::scaleOnce(AnimationCollection::globalScale);
    EmbeddedText::addFont(PipeText::TURNPIKE, PipeText::TurnpikeFont);
    EmbeddedText::addFont(PipeText::KIMBERLEY, PipeText::KimberleyFont);
    EmbeddedText::addFont(PipeText::HELVETICA, PipeText::HelveticaFont);
    EmbeddedText::addFont(PipeText::HELVETICA_BOLD, PipeText::HelveticaBoldFont);
    stage->addChild(FakePreloader::instancePointer());
    LevelSave::registerClassAliases();
    ZozizavMovieSpriteAssets::instance().init();
    StartCollection::init();
    EndCollection::init();
    TerrainCollection::init();
    PipeCollection::init();
    FillCollection::init();
    AnimalCollection::init();
    EffectCollection::init();
    RadioClips::init();
    // The board's start and end markers play their sounds through the sound effects.
    IndicatorPulseClip::playSound = [](const std::string& id) { PipeSounds::instance().play(id); };

    platform::trace("Calling loadConfiguration()");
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
            GameConstants::LEVEL_ORDER.push_back(levelNameOf(level));
        }
    }
    std::string order;
    for (std::size_t i = 0; i < GameConstants::LEVEL_ORDER.size(); ++i) {
        order += (i ? "," : "") + GameConstants::LEVEL_ORDER[i];
    }
    platform::trace("  Levels:" + order);

    PipeSounds::instance().loadFromXML(root.child("sounds"));
    SpeechCollection::init(root.child("speech"));
    FakePreloader::instance().soundLoadStarted = true;

    SavedData saved(SavedSettings::SAVE_NAME);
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
    loadDebugLevels();
}

void ZerevarOrar::saveLevel(const LevelSave& /*level*/) { missingHandling("saveLevel"); }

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
    _isMusicPaused = true;
    PipeMusic::instance().setPauseAll(true);
    PipeSounds::instance().setPauseAll(true);
    VantorGame::applicationDeactivate(in_event);
}

void ZerevarOrar::enterFrameForGameAndMusicPause(platform::Event& /*event*/)
{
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
    DebugSettings::showPieceSelectionPaths = !DebugSettings::showPieceSelectionPaths;
    if (!DebugSettings::showPieceSelectionPaths) {
        PathFinder::showPath({});
    }
}

} // namespace zozizav
