#include "platform/media/NullAudioDevice.hpp"

#include "platform/media/Mixer.hpp"
#include "platform/system/Services.hpp"

namespace platform {

NullAudioDevice::NullAudioDevice(Mixer& mixer, Pace pace)
    : _mixer(mixer), _pace(pace), _clock(services().clock)
{
    if (_pace == Pace::Clock) {
        _mixer.setPollHook([this] { followClock(); });
    }
}

NullAudioDevice::~NullAudioDevice()
{
    if (_pace == Pace::Clock) {
        _mixer.setPollHook({});
    }
}

std::span<const std::int16_t> NullAudioDevice::advance(std::size_t frames)
{
    _block.resize(frames * Mixer::CHANNELS);
    _mixer.render(_block.data(), frames);
    _framesRendered += frames;
    _mixer.collect();
    return _block;
}

void NullAudioDevice::followClock()
{
    // The mixer polls only while something plays: start a fresh baseline when
    // it comes back, so that silence in between is not rendered in one go.
    std::int64_t now = _clock->milliseconds();
    auto rate = static_cast<std::uint64_t>(_mixer.outputRate());
    std::uint64_t done = _framesRendered - _baselineFrames;
    std::uint64_t due = _following && now >= _baselineMs
                            ? static_cast<std::uint64_t>(now - _baselineMs) * rate / 1000
                            : 0;
    if (!_following || now < _baselineMs || due > done + rate) {
        // A fresh start, a clock set back or a long stall: go on from now.
        _following = true;
        _baselineMs = now;
        _baselineFrames = _framesRendered;
    } else if (due > done) {
        advance(static_cast<std::size_t>(due - done));
    }
    if (_mixer.playingVoices() == 0) {
        _following = false;
    }
}

} // namespace platform
