/*
 * Checks the sound's format once at construction, so that later divisions by rate and channel
 * count cannot meet a zero.
 */
#include "platform/media/SoundBuffer.hpp"

#include <stdexcept>
#include <string>

namespace platform {

SoundBuffer::SoundBuffer(int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples))
{
    if (sampleRate < 1 || sampleRate > 384000) {
        throw std::logic_error("SoundBuffer: bad sample rate " + std::to_string(sampleRate));
    }
    if (channels != 1 && channels != 2) {
        throw std::logic_error("SoundBuffer: bad channel count " + std::to_string(channels));
    }
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::logic_error("SoundBuffer: samples do not fill whole frames");
    }
}

std::int64_t SoundBuffer::durationMs() const
{
    // Widening and multiplying before dividing keeps the fraction of a second: 66150 frames at
    // 44100 Hz give 1500 ms, not 1000.
    return static_cast<std::int64_t>(frames()) * 1000 / _sampleRate;
}

} // namespace platform
