#pragma once
// The sound half of the runtime as a host hands it to the game: the loader,
// the mixer and the device it plays on. Made under the host's services (its
// deferred queue and clock).
//
// Tests build it with Output::Null: the mixer moves only by
// nullDevice()->advance(frames), and loads can be scripted on loader().
#include "platform/media/AudioDevice.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/NullAudioDevice.hpp"
#include "platform/media/SoundLoader.hpp"

#include <filesystem>
#include <memory>

namespace platform {

class Audio {
public:
    enum class Output {
        SoundCard, ///< SDL; without a device, the null device following the clock
        Null,      ///< the null device, advanced by hand
        NullClock, ///< the null device following the clock (headless runs)
    };
    struct Settings {
        Output output = Output::SoundCard;
        std::filesystem::path appFolder = SoundLoader::defaultAppFolder();
        int outputRate = 44100;
    };

    explicit Audio(Settings settings);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    [[nodiscard]] Mixer& mixer() { return _mixer; }
    [[nodiscard]] SoundLoader& loader() { return _loader; }
    /// The null device when the output is one, otherwise null.
    [[nodiscard]] NullAudioDevice* nullDevice() { return _device->asNull(); }

private:
    Mixer _mixer;
    SoundLoader _loader;
    std::unique_ptr<AudioDevice> _device; // declared last: closed before the mixer goes
};

} // namespace platform
