#pragma once
// Decoded sound: interleaved 16-bit PCM at the file's own rate and channel
// count (mono or stereo). Immutable once made, so that the mixer can read it
// from the audio thread while the game holds it; share it as a
// std::shared_ptr<const SoundBuffer>.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class SoundBuffer {
public:
    /// Throws std::logic_error for a rate outside 1..384000, a channel count
    /// other than 1 or 2, or samples that do not fill whole frames.
    SoundBuffer(int sampleRate, int channels, std::vector<std::int16_t> samples);

    [[nodiscard]] int sampleRate() const { return _sampleRate; }
    [[nodiscard]] int channels() const { return _channels; }
    /// Samples per channel.
    [[nodiscard]] std::size_t frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    [[nodiscard]] std::span<const std::int16_t> samples() const { return _samples; }
    /// Whole milliseconds, rounded down.
    [[nodiscard]] std::int64_t durationMs() const;
    /// What the samples take in memory: frames x channels x 2 bytes.
    [[nodiscard]] std::size_t memoryBytes() const { return _samples.size() * sizeof(std::int16_t); }

private:
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _samples;
};

} // namespace platform
