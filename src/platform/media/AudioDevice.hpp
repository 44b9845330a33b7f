#pragma once
// Where the mixer's output goes: the sound card through SDL, or the null
// device when there is none. A device calls Mixer::render() and must be
// destroyed before its mixer.
#include <memory>

namespace platform {

class Mixer;
class NullAudioDevice;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The null device, when this is one (tests drive it); otherwise null.
    [[nodiscard]] virtual NullAudioDevice* asNull() { return nullptr; }
};

/// The SDL sound output at the mixer's rate; when none can be opened, a trace
/// line and a null device that follows the clock of the services.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer);

} // namespace platform
