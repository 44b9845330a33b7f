/*
 * Checks which output device Audio ends up with and when the sounds it plays are reported as
 * finished, with no sound card needed. Time moves only as the tests move it: either a ManualClock
 * is advanced, or the null device is asked for an exact number of frames. Mixer events and loaded
 * files come through the DeferredQueue, so a test calls deliver() before it looks at the outcome.
 * The services are put in scope before the Audio that is to use them.
 */
#include "platform/media/Audio.hpp"
#include "platform/system/Services.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

using namespace platform;
namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = fs::path(ZZ_SOURCE_DIR) / "tests" / "fixtures";

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(AudioDevice, FallsBackToTheNullDeviceWithATraceLine)
{
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        Audio audio({Audio::Output::SoundCard, FIXTURES, 44100});
        EXPECT_EQ(audio.nullDevice(), nullptr); // SDL's silent driver is a device
    }
    // Capturing has to begin before Audio is built, since the line is written while it looks for a
    // device.
    TraceCapture trace;
    ScopedEnv driver("SDL_AUDIODRIVER", "zz-no-such-driver");
    Audio audio({Audio::Output::SoundCard, FIXTURES, 44100});
    EXPECT_NE(audio.nullDevice(), nullptr);
    EXPECT_TRUE(trace.contains("Audio: no sound device"));
}

TEST(AudioDevice, TheFallbackFollowsTheClockSoThatSoundsStillEnd)
{
    auto clock = std::make_shared<ManualClock>();
    auto queue = std::make_shared<DeferredQueue>();
    ServicesScope scope({clock, nullptr, queue});
    Audio audio({Audio::Output::NullClock, FIXTURES, 44100});
    int finished = 0;
    audio.mixer().setListener([&](VoiceId, VoiceEvent what) { finished += what == VoiceEvent::Finished; });

    // 100 ms of sound, frames of 40 ms.
    auto buffer = std::make_shared<const SoundBuffer>(44100, 1, std::vector<std::int16_t>(4410, 1));
    VoiceId voice = audio.mixer().start(buffer);
    queue->deliver(); // the frame that started it
    for (int frame = 1; frame <= 2; ++frame) {
        clock->advance(40);
        queue->deliver();
        EXPECT_EQ(audio.mixer().positionMs(voice), 40 * frame);
    }
    // At 44100 Hz, 40 ms is 1764 frames, so two steps make 3528. The buffer holds 4410, and the
    // third step, to 5292, runs past its end.
    EXPECT_EQ(audio.nullDevice()->framesRendered(), 3528u);
    clock->advance(40);
    queue->deliver();
    queue->deliver();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(audio.mixer().isActive(voice));
}

TEST(Audio, ALoadedFilePlaysItsLengthAtTheOutputRate)
{
    auto queue = std::make_shared<DeferredQueue>();
    ServicesScope scope({nullptr, nullptr, queue});
    Audio audio({Audio::Output::Null, FIXTURES, 44100});
    std::shared_ptr<const SoundBuffer> mono;
    audio.loader().load(
        "sounds/tone-mono-22050.mp3", [&](std::shared_ptr<const SoundBuffer> b) { mono = std::move(b); },
        [](const std::string& reason) { FAIL() << reason; });
    // Waits for the decoding to end; the callback that fills mono runs only in the delivery that
    // follows.
    audio.loader().waitIdle();
    queue->deliver();
    ASSERT_NE(mono, nullptr);

    int finished = 0;
    audio.mixer().setListener([&](VoiceId, VoiceEvent what) { finished += what == VoiceEvent::Finished; });
    VoiceId voice = audio.mixer().start(mono, 0, 1.0, -1.0);
    // Each source frame gives two at the output rate, so this stops one output frame before the
    // end; the advance(1) below plays the last one.
    auto block = audio.nullDevice()->advance(2 * mono->frames() - 1); // 22.05 kHz doubled
    int left = 0;
    int right = 0;
    // The block is interleaved stereo: even indexes are left, odd ones right. Samples are widened
    // to int before abs, so -32768 has a positive counterpart.
    for (std::size_t i = 0; i < block.size(); i += 2) {
        left = std::max(left, std::abs(int{block[i]}));
        right = std::max(right, std::abs(int{block[i + 1]}));
    }
    EXPECT_GT(left, 8000);
    EXPECT_EQ(right, 0); // panned hard left
    // Delivered before the check, so that a count of 0 means the voice is still playing and not
    // that its event is still queued.
    queue->deliver();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(audio.mixer().positionMs(voice), 249);
    audio.nullDevice()->advance(1);
    queue->deliver();
    EXPECT_EQ(finished, 1);
}
