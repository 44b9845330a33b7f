/*
 * Tries the SDL device first and falls back to the null device paced by the clock, so callers get
 * a device either way.
 */
#include "platform/media/AudioDevice.hpp"

#include "platform/media/NullAudioDevice.hpp"
#include "platform/media/SdlAudioDevice.hpp"
#include "platform/system/Trace.hpp"

#include <string>

namespace platform {

std::unique_ptr<AudioDevice> openAudioDevice(Mixer& mixer)
{
    std::string error;
    if (auto device = SdlAudioDevice::open(mixer, error)) {
        return device;
    }
    trace("Audio: no sound device (" + error + "); sound stays silent");
    return std::make_unique<NullAudioDevice>(mixer, NullAudioDevice::Pace::Clock);
}

} // namespace platform
