/*
 * Connects the mixer to SDL's default audio output: open() starts the audio subsystem and the
 * device, whose callback then pulls samples from the mixer until the destructor closes it. The
 * mixer must outlive the device, since the callback holds a bare pointer to it.
 */
#include "platform/media/SdlAudioDevice.hpp"

#include "platform/media/Mixer.hpp"

#include <SDL.h>

namespace platform {

namespace {
void renderInto(void* mixer, Uint8* stream, int bytes)
{
    // SDL counts bytes, the mixer stereo frames: 4096 bytes are 1024 frames.
    auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * Mixer::CHANNELS);
    static_cast<Mixer*>(mixer)->render(reinterpret_cast<std::int16_t*>(stream), frames);
}
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.outputRate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mixer::CHANNELS;
    wanted.samples = 1024; // about 23 ms at 44.1 kHz
    wanted.callback = &renderInto;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto opened = std::make_unique<SdlAudioDevice>(Key{}, device);
    // SDL opens devices paused; callbacks begin only now.
    SDL_PauseAudioDevice(device, 0);
    return opened;
}

SdlAudioDevice::SdlAudioDevice(Key, std::uint32_t device) : _device(device) {}

SdlAudioDevice::~SdlAudioDevice()
{
    // The device must close before its subsystem reference is given back.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace platform
