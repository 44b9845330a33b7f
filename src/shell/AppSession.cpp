/*
 * Builds one run of the game on a host and takes it down again. Folder names come first, because
 * the sound output asks for the application folder; the game object is made after the output is
 * installed and goes on the stage last. The destructor ends the screen and the game before it
 * empties the run's state and lets the output go.
 */
#include "shell/AppSession.hpp"

#include "debug/DebugOptions.hpp"
#include "editor/Editor.hpp"
#include "platform/storage/Folders.hpp"
#include "settings/DebugSettings.hpp"
#include "shell/Dravel_Mobile.hpp"
#include "sound/SoundOutput.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/Scopes.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

platform::Folders::Settings AppSession::folderNames()
{
    return {"zozizav", "Zozizav", "ZOZIZAV_APP_DIR", "ZOZIZAV_DOCUMENTS_DIR", "ZOZIZAV_STORAGE_DIR"};
}

AppSession::AppSession(platform::Host& host, platform::Audio::Output output, bool allowDebugCommands)
{
    platform::Folders::configure(folderNames());
    // Must come before the game is made: its constructor enrols the clean-up that this call would
    // otherwise run at once. It also unscales the layout values, which the game's create() may
    // scale only once.
    resetProcessState();
    Editor::install();
    _output = std::make_shared<SoundOutput>(
        platform::Audio::Settings{output, platform::Folders::application().path(), 44100});
    SoundOutput::install(_output);
    _game = std::make_shared<Dravel_Mobile>();
    if (allowDebugCommands) {
        DebugSettings::allowDebugCommands = true;
    }
    DebugOptions::install();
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

void AppSession::resetProcessState() { Scopes::end(Scope::Run); }

} // namespace zozizav
