// The content checks are only as good as their measures: each must reject the
// fault it is there for.
#include "content/SoundAnalysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>

namespace content {
namespace {

// Builds a mono sound from a wave in -1 to 1. Larger values are clamped, so an overdriven wave
// ends up as samples at full scale.
platform::SoundBuffer make(int rate, std::size_t frames, const std::function<double(std::size_t)>& wave)
{
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(wave(i), -1.0, 1.0) * 32767));
    }
    return platform::SoundBuffer(rate, 1, std::move(samples));
}

// The rate must be the one given to make(), or the tone comes out at another pitch.
double sine(double hz, std::size_t i, int rate = 44100)
{
    return std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
}

TEST(SoundAnalysisTest, LevelsFindThePeakAndEveryClippedSample)
{
    auto half = make(44100, 4410, [](std::size_t i) { return 0.5 * sine(440, i); });
    // Half of full scale is 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(levels(half).peakDb, -6.02, 0.05);
    EXPECT_EQ(levels(half).clipped, 0u);

    // A sine 1.3 times too large is cut wherever it exceeds 1 / 1.3, about 44 % of the time.
    auto hot = make(44100, 4410, [](std::size_t i) { return 1.3 * sine(440, i); });
    EXPECT_GT(levels(hot).clipped, 100u);
    EXPECT_NEAR(levels(hot).peakDb, 0, 0.01);
}

TEST(SoundAnalysisTest, ASteadyToneIsToldFromChordsAndNoise)
{
    auto tone = make(44100, 44100, [](std::size_t i) { return 0.5 * sine(440, i); });
    // The second rate checks that the bins follow the sound's own sample rate.
    auto shaped = make(22050, 22050, [](std::size_t i) { return 0.5 * sine(330, i, 22050); });
    auto chord = make(44100, 44100, [](std::size_t i) {
        return 0.3 * (sine(261.6, i) + sine(329.6, i) + sine(392, i));
    });
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-0.5, 0.5);
    auto hiss = make(44100, 44100, [&](std::size_t) { return uniform(random); });

    for (const auto* single : {&tone, &shaped}) {
        const Tonality t = tonality(*single);
        EXPECT_LT(t.peaks, 3);
        EXPECT_LT(t.flatness, 0.01);
    }
    EXPECT_GE(tonality(chord).peaks, 3);
    EXPECT_GT(tonality(hiss).flatness, 0.3);
}

TEST(SoundAnalysisTest, ShareAboveSeesHighContent)
{
    auto low = make(22050, 22050, [](std::size_t i) { return 0.5 * sine(1000, i, 22050); });
    auto high = make(22050, 22050, [](std::size_t i) { return 0.5 * sine(1000, i, 22050) + 0.5 * sine(7000, i, 22050); });
    EXPECT_LT(shareAbove(low, 5000), 0.001);
    // Two tones of equal strength, one on each side of 5000 Hz, share the power evenly.
    EXPECT_NEAR(shareAbove(high, 5000), 0.5, 0.05);
}

TEST(SoundAnalysisTest, SeamJumpFlagsALoopCutMidCycle)
{
    // 441 Hz repeats every 100 samples: 44100 samples is a whole number of cycles.
    auto whole = make(44100, 44100, [](std::size_t i) { return 0.5 * sine(441, i); });
    // The 30 extra samples are 0.3 of a cycle, so the loop falls from near the crest back to zero:
    // about 15900 units, where neighbouring steps reach about 1030.
    auto cut = make(44100, 44130, [](std::size_t i) { return 0.5 * sine(441, i); });
    // The same cut, but the whole wave peaks at 33 units, below the fixed allowance of 64.
    auto quietCut = make(44100, 44130, [](std::size_t i) { return 0.001 * sine(441, i); });
    std::mt19937 random(3);
    std::uniform_real_distribution<double> uniform(-0.3, 0.3);
    auto hiss = make(44100, 44100, [&](std::size_t) { return uniform(random); });
    // The jump in the middle is far outside the 256 frames examined at each side of the seam, so
    // it does not excuse the one at the seam.
    auto step = make(44100, 44100, [](std::size_t i) { return i < 22050 ? 0.01 : 0.4; });

    EXPECT_LT(seamJump(whole), 1);
    EXPECT_GT(seamJump(cut), 1);
    EXPECT_LT(seamJump(quietCut), 1); // far below hearing
    EXPECT_LT(seamJump(hiss), 1);     // noise joins noise
    EXPECT_GT(seamJump(step), 1);     // a level that jumps back at the seam
}

} // namespace
} // namespace content
