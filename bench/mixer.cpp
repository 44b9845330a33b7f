// The audio callback's cost: 28 voices (the game's two managers of 14, full)
// mixed to 44.1 kHz stereo in blocks of 1024 frames, the size the SDL device
// asks for. Half are 22.05 kHz mono (speech, radio: resampled), half 44.1 kHz
// stereo (music layers: copied); every voice loops through queueNext().
// "core_percent" is the share of one core the mixing takes in real time.
#include "platform/media/Mixer.hpp"
#include "platform/system/Services.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

std::shared_ptr<const SoundBuffer> tone(int rate, int channels, double seconds, double hz)
{
    auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        double value = 8000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) {
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(value);
        }
    }
    return std::make_shared<const SoundBuffer>(rate, channels, std::move(samples));
}

void BM_Mix28Voices(benchmark::State& state)
{
    constexpr std::size_t BLOCK = 1024;
    constexpr int RATE = 44100;
    auto queue = std::make_shared<DeferredQueue>();
    ServicesScope scope({nullptr, nullptr, queue});
    Mixer mixer(RATE);
    auto speech = tone(22050, 1, 1.5, 300.0);
    auto music = tone(44100, 2, 2.0, 440.0);
    mixer.setListener([&](VoiceId voice, VoiceEvent event) {
        if (event == VoiceEvent::Looped) {
            mixer.queueNext(voice, voice.slot % 2 == 0 ? speech : music);
        }
    });
    for (int i = 0; i < 28; ++i) {
        auto buffer = i % 2 == 0 ? speech : music;
        VoiceId voice = mixer.start(buffer, 37 * i, 0.8, (i % 5 - 2) * 0.4);
        mixer.queueNext(voice, buffer);
    }
    std::vector<std::int16_t> out(BLOCK * Mixer::CHANNELS);
    for (auto _ : state) {
        mixer.render(out.data(), BLOCK);
        benchmark::DoNotOptimize(out.data());
        // The main thread's share, once per block here (once per frame in the game).
        mixer.collect();
        queue->deliver();
    }
    if (mixer.playingVoices() != 28) {
        state.SkipWithError("a voice stopped looping");
    }
    const double audioSeconds = static_cast<double>(BLOCK) / RATE;
    state.counters["core_percent"] =
        benchmark::Counter(audioSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix28Voices);

} // namespace

BENCHMARK_MAIN();
