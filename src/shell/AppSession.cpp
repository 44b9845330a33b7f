#include "shell/AppSession.hpp"

#include "board/IndicatorPulseClip.hpp"
#include "settings/DebugSettings.hpp"
#include "platform/storage/Folders.hpp"
#include "shell/Dravel_Mobile.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "save/LoadedLevels.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "sound/SoundOutput.hpp"
#include "states/FakePreloader.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

platform::Folders::Settings AppSession::folderNames()
{
    return {"zozizav", "Zozizav", "ZOZIZAV_APP_DIR", "ZOZIZAV_DOCUMENTS_DIR", "ZOZIZAV_STORAGE_DIR"};
}

AppSession::AppSession(platform::Host& host, platform::Audio::Output output)
{
    platform::Folders::configure(folderNames());
    resetProcessState();
    _output = std::make_shared<SoundOutput>(
        platform::Audio::Settings{output, platform::Folders::application().path(), 44100});
    SoundOutput::install(_output);
    _game = std::make_shared<Dravel_Mobile>();
    host.stage().addChild(_game);
}

AppSession::~AppSession()
{
    // A screen left behind would go on ticking on the host's frames.
    if (auto screen = _game->getState()) {
        screen->destroy();
    }
    _game->destroy();
    _game.reset();
    resetProcessState();
    SoundOutput::install(nullptr);
    _output.reset();
}

void AppSession::resetProcessState()
{
    if (auto* preloader = FakePreloader::instanceIfAny()) {
        preloader->destroy();
    }
    IndicatorPulseClip::playSound = nullptr;
    PipeMusic::resetInstance();
    PipeSounds::resetInstance();
    AnimationCollection::resetInstance();
    AnimationCollection::globalScale = 1;
    PlatformSettings::resetToDesignValues();
    GameConstants::LEVEL_ORDER.clear();
    LoadedLevels::getLevels().clear();
    GameSettings::highestUnlockedLevel = 0;
    GameSettings::effectsToSaveWithLevels.clear();
    DebugSettings::showPieceSelectionPaths = false;
    if (auto session = SessionInfo::instance()) {
        session->destroy();
    }
}

} // namespace zozizav
