/*
 * Builds the mixer, then the loader, then the output device; the device comes last because it is
 * handed a reference to the mixer and needs it already built to render from.
 */
#include "platform/media/Audio.hpp"

namespace platform {

namespace {
std::unique_ptr<AudioDevice> makeDevice(Audio::Output output, Mixer& mixer)
{
    switch (output) {
    case Audio::Output::Null:
        return std::make_unique<NullAudioDevice>(mixer, NullAudioDevice::Pace::Manual);
    case Audio::Output::NullClock:
        return std::make_unique<NullAudioDevice>(mixer, NullAudioDevice::Pace::Clock);
    case Audio::Output::SoundCard:
        break;
    }
    return openAudioDevice(mixer);
}
} // namespace

Audio::Audio(Settings settings)
    : _mixer(settings.outputRate), _loader(std::move(settings.appFolder)),
      _device(makeDevice(settings.output, _mixer))
{
}

Audio::~Audio() = default;

} // namespace platform
