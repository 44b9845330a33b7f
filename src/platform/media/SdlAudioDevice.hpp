#pragma once
// The sound card through SDL: 16-bit stereo at the mixer's rate (SDL converts
// if the card wants another format), the mixer rendering on SDL's audio thread.
#include "platform/media/AudioDevice.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class SdlAudioDevice final : public AudioDevice {
    struct Key {}; // made only by open()

public:
    /// Opens and starts the default output; null with the reason in `error`
    /// when there is none.
    [[nodiscard]] static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer, std::string& error);

    SdlAudioDevice(Key, std::uint32_t device);
    /// Closes the device; once it returns no callback runs any more.
    ~SdlAudioDevice() override;

private:
    std::uint32_t _device; // an SDL_AudioDeviceID
};

} // namespace platform
