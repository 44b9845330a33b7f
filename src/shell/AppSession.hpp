#pragma once
// One run of the real application on a host: the sound output made on the
// host's services and installed, then the entry object (Dravel_Mobile) on the
// host's stage, where it starts up. At the end the game is torn down and the
// sound managers and the output are let go before the host is: they deliver
// on the host's queue and may play on its device.
//
// With debug commands allowed, the debug keys, the debug options box and the
// editor are reachable: the entry object forbids them when it is made, and the
// session allows them again right after.
//
// Make the host first and end it last. What a run makes and fills (layout
// values, the level order, the level store, the animation cache, the sound
// managers, the game record) is enrolled in the run scope; a session ends that
// scope when it starts (whatever an earlier run left) and when it ends.
#include "platform/host/Host.hpp"
#include "platform/media/Audio.hpp"
#include "platform/storage/Folders.hpp"

#include <memory>

namespace zozizav {

class Dravel_Mobile;
class SoundOutput;

class AppSession {
public:
    explicit AppSession(platform::Host& host, platform::Audio::Output output = platform::Audio::Output::SoundCard,
                        bool allowDebugCommands = false);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    [[nodiscard]] Dravel_Mobile& game() { return *_game; }

    /// The game's folder names and their ZOZIZAV_* overrides, given to the runtime first.
    [[nodiscard]] static platform::Folders::Settings folderNames();

    /// Ends the run scope: empties what start-up fills, as if the process had just begun.
    static void resetProcessState();

private:
    std::shared_ptr<SoundOutput> _output;
    std::shared_ptr<Dravel_Mobile> _game;
};

} // namespace zozizav
