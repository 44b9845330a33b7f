#pragma once
// Measures of decoded sound for the content checks: levels, the spectrum of a
// short window, loop seams. Each looks at a few windows, never a whole file
// through an FFT, so that checking every shipped sound stays quick.
#include "platform/media/SoundBuffer.hpp"

#include <cstddef>
#include <vector>

namespace content {

struct Levels {
    double peakDb = -200;   ///< dBFS of the largest sample
    std::size_t clipped = 0; ///< samples at full scale
};
[[nodiscard]] Levels levels(const platform::SoundBuffer& sound);

/// Power spectrum (Hann window, channels averaged) of `size` frames from
/// `first`; `size` a power of two. Bin k is k * rate / size Hz.
[[nodiscard]] std::vector<double> powerSpectrum(const platform::SoundBuffer& sound, std::size_t first,
                                                std::size_t size);

struct Tonality {
    int peaks = 0;        ///< spectral peaks within 24 dB of the strongest
    double flatness = 0;  ///< 0 for pure tones, near 0.5 for white noise
};
/// The most varied of the windows within 20 dB of the loudest: a steady single
/// tone has one peak and no flatness in all of them.
[[nodiscard]] Tonality tonality(const platform::SoundBuffer& sound);

/// Share of the power above `hz`, over several windows.
[[nodiscard]] double shareAbove(const platform::SoundBuffer& sound, double hz);

/// How much the step from the last frame to the first, as a loop plays it,
/// exceeds the steps either side of the seam: above 1 it is a click.
[[nodiscard]] double seamJump(const platform::SoundBuffer& sound);

} // namespace content
