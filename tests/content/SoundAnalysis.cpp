/*
 * Measures decoded 16-bit sound and returns plain figures, leaving it to the caller to judge them.
 * Peak level and loop seam are read straight from the samples. Tonality and the share of high
 * frequencies go through powerSpectrum(), which averages the channels, applies a Hann window and
 * runs the FFT on one short stretch; both then combine several stretches spread over the sound.
 * Nothing is kept between calls, so the measures can be taken in any order.
 */
#include "content/SoundAnalysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace content {

namespace {

// The magnitude of the lowest 16-bit sample; dividing by it brings samples into -1 to 1.
constexpr double FULL_SCALE = 32768.0;

// In-place iterative radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>>& data)
{
    const std::size_t n = data.size();
    // Puts the data in bit-reversed order, which the in-place passes below need. j counts with its
    // bits mirrored: for n = 8, i = 3 (011) goes with j = 6 (110).
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        // Swaps each pair once; without the test the second visit would undo the first.
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1, 0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                // Both values are read before either place is overwritten.
                const std::complex<double> a = data[i + k];
                const std::complex<double> b = data[i + k + len / 2] * w;
                data[i + k] = a + b;
                data[i + k + len / 2] = a - b;
                w *= step;
            }
        }
    }
}

// Mono sample of a frame, channels averaged.
double frameValue(const platform::SoundBuffer& sound, std::size_t frame)
{
    const auto samples = sound.samples();
    const auto channels = static_cast<std::size_t>(sound.channels());
    double sum = 0;
    for (std::size_t c = 0; c < channels; ++c) {
        // Samples are interleaved: in stereo, frame 3 is samples 6 and 7.
        sum += samples[frame * channels + c];
    }
    return sum / static_cast<double>(channels);
}

std::size_t binOf(double hz, const platform::SoundBuffer& sound, std::size_t size)
{
    // Rounds down: 60 Hz at 44100 Hz and size 4096 is 5.57, so bin 5.
    return static_cast<std::size_t>(hz * static_cast<double>(size) / sound.sampleRate());
}

} // namespace

Levels levels(const platform::SoundBuffer& sound)
{
    Levels result;
    int peak = 0;
    for (std::int16_t s : sound.samples()) {
        // Taken as int because the magnitude of -32768 does not fit into 16 bits.
        const int magnitude = std::abs(static_cast<int>(s));
        peak = std::max(peak, magnitude);
        if (magnitude >= 32767) {
            ++result.clipped;
        }
    }
    // Silence keeps the default of -200 dB, as the logarithm of 0 is minus infinity.
    if (peak > 0) {
        result.peakDb = 20 * std::log10(peak / FULL_SCALE);
    }
    return result;
}

// Frames past the end of the sound stay zero, so a short sound is padded. The size must be at
// least 2, since the window divides by size - 1.
std::vector<double> powerSpectrum(const platform::SoundBuffer& sound, std::size_t first, std::size_t size)
{
    std::vector<std::complex<double>> data(size);
    const std::size_t frames = sound.frames();
    for (std::size_t i = 0; i < size && first + i < frames; ++i) {
        const double hann = 0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                                static_cast<double>(size - 1)));
        data[i] = frameValue(sound, first + i) / FULL_SCALE * hann;
    }
    fft(data);
    // For real input the upper half of the FFT mirrors the lower, so size / 2 + 1 bins hold
    // everything up to half the sample rate.
    std::vector<double> power(size / 2 + 1);
    for (std::size_t k = 0; k < power.size(); ++k) {
        power[k] = std::norm(data[k]);
    }
    return power;
}

namespace {

Tonality windowTonality(const platform::SoundBuffer& sound, std::size_t first, std::size_t size)
{
    const auto power = powerSpectrum(sound, first, size);
    // At least bin 1, so a constant offset in bin 0 does not count. The upper end is exclusive and
    // stays below half the rate: at 22050 Hz it is 9922 Hz, bin 1843.
    const std::size_t low = std::max<std::size_t>(1, binOf(60, sound, size));
    const std::size_t high = std::min(power.size() - 1, binOf(std::min(10000.0, 0.45 * sound.sampleRate()), sound, size));
    const double strongest = *std::max_element(power.begin() + static_cast<std::ptrdiff_t>(low),
                                               power.begin() + static_cast<std::ptrdiff_t>(high));
    Tonality result;
    // An empty band would make the flatness 0 / 0.
    if (strongest <= 0) {
        return result;
    }
    constexpr std::size_t REACH = 4;
    // 24 dB below the strongest bin; these are powers, hence 10 to the -2.4.
    const double floor = strongest * std::pow(10.0, -2.4);
    double logSum = 0;
    double sum = 0;
    for (std::size_t k = low; k < high; ++k) {
        // The tiny addition keeps the logarithm finite for a bin of zero. Both sums come before
        // the skip below, so flatness covers every bin of the band.
        logSum += std::log(power[k] + strongest * 1e-12);
        sum += power[k];
        // The second test also keeps k - REACH from wrapping below zero.
        if (power[k] < floor || k < REACH) {
            continue;
        }
        bool isPeak = true;
        for (std::size_t j = k - REACH; j <= k + REACH && j < power.size(); ++j) {
            // A peak must beat every bin within four on either side, about 43 Hz at 44100 Hz, so
            // the few bins a Hann window spreads one tone over count once.
            if (j != k && power[j] >= power[k]) {
                isPeak = false;
                break;
            }
        }
        result.peaks += isPeak ? 1 : 0;
    }
    const double bins = static_cast<double>(high - low);
    // Geometric mean over arithmetic mean: near 0 when a few bins hold the power, higher the more
    // evenly it is spread.
    result.flatness = std::exp(logSum / bins) / (sum / bins);
    return result;
}

} // namespace

Tonality tonality(const platform::SoundBuffer& sound)
{
    // A steady tone is the same everywhere: the most varied of the windows that
    // are not near silence speaks for the sound.
    constexpr std::size_t SIZE = 4096;
    constexpr int WINDOWS = 12;
    const std::size_t frames = sound.frames();
    std::vector<std::pair<double, std::size_t>> windows;
    for (int i = 0; i < WINDOWS; ++i) {
        // The first window starts at frame 0 and the last ends with the sound: 44100 frames give
        // starts from 0 to 40004. A sound no longer than one window gets the same window each
        // time.
        const std::size_t first = frames > SIZE ? (frames - SIZE) * static_cast<std::size_t>(i) / (WINDOWS - 1) : 0;
        double energy = 0;
        // Every fourth frame is enough to rank the windows by loudness.
        for (std::size_t f = first; f < std::min(frames, first + SIZE); f += 4) {
            const double v = frameValue(sound, f);
            energy += v * v;
        }
        windows.emplace_back(energy, first);
    }
    std::sort(windows.begin(), windows.end(), std::greater<>());
    const double loudest = windows.front().first;
    Tonality result;
    for (const auto& [energy, first] : windows) {
        // A hundredth of the energy is 20 dB. The windows are sorted loudest first, so all that
        // follow are too quiet as well.
        if (energy <= 0 || energy < loudest / 100) {
            break;
        }
        const Tonality t = windowTonality(sound, first, SIZE);
        // The two maxima may come from different windows.
        result.peaks = std::max(result.peaks, t.peaks);
        result.flatness = std::max(result.flatness, t.flatness);
        if (result.peaks >= 6 || result.flatness >= 0.2) {
            break; // plainly no single tone; the rest would not change that
        }
    }
    return result;
}

double shareAbove(const platform::SoundBuffer& sound, double hz)
{
    constexpr std::size_t SIZE = 2048;
    constexpr int WINDOWS = 8;
    const std::size_t frames = sound.frames();
    double above = 0;
    double total = 0;
    for (int i = 0; i < WINDOWS; ++i) {
        const std::size_t first = frames > SIZE ? (frames - SIZE) * static_cast<std::size_t>(i) / (WINDOWS - 1) : 0;
        const auto power = powerSpectrum(sound, first, SIZE);
        // Bins below 50 Hz are left out of both sums. Power is added up over all windows before
        // dividing, so loud windows weigh more.
        for (std::size_t k = binOf(50, sound, SIZE); k < power.size(); ++k) {
            total += power[k];
            if (k >= binOf(hz, sound, SIZE)) {
                above += power[k];
            }
        }
    }
    return total > 0 ? above / total : 0;
}

double seamJump(const platform::SoundBuffer& sound)
{
    const auto samples = sound.samples();
    const auto channels = static_cast<std::size_t>(sound.channels());
    const std::size_t frames = sound.frames();
    // Too few frames to compare the seam with; 0 means no click.
    if (frames < 16) {
        return 0;
    }
    const std::size_t reach = std::min<std::size_t>(256, frames / 4);
    double worst = 0;
    for (std::size_t c = 0; c < channels; ++c) {
        // The loop as played: ... frames-2, frames-1, 0, 1 ...
        auto at = [&](std::ptrdiff_t i) {
            const auto n = static_cast<std::ptrdiff_t>(frames);
            // The remainder of a negative number is negative in C++, so n is added: -1 becomes the
            // last frame.
            const std::size_t frame = static_cast<std::size_t>(((i % n) + n) % n);
            return static_cast<double>(samples[frame * channels + c]);
        };
        auto step = [&](std::ptrdiff_t i) { return std::abs(at(i + 1) - at(i)); };
        auto bend = [&](std::ptrdiff_t i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
        double steps = 0;
        double bends = 0;
        const auto r = static_cast<std::ptrdiff_t>(reach);
        for (std::ptrdiff_t i = 1; i < r; ++i) {
            // Either side of the seam, not across it.
            for (std::ptrdiff_t j : {i, -i - 2}) {
                steps = std::max(steps, step(j));
                bends = std::max(bends, bend(j));
            }
        }
        // The seam may be half as large again as the largest step nearby, plus 64 sample units.
        // The 64 lets very quiet sounds pass and keeps the divisor above zero.
        const double stepJump = step(-1) / (1.5 * steps + 64);
        // Catches a sudden change of slope where the step itself is small. Both bends reach across
        // the seam.
        const double bendJump = std::max(bend(-1), bend(0)) / (1.5 * bends + 64);
        worst = std::max({worst, stepJump, bendJump});
    }
    return worst;
}

} // namespace content
