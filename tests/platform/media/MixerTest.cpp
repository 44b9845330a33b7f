/*
 * Plays short made-up sounds through a Mixer with no sound card and compares samples, positions
 * and notifications with values worked out by hand. Rendering and hearing about it are separate
 * steps: device.advance renders frames, the resulting notifications wait in the shared
 * DeferredQueue, and queue->deliver passes them to the listener, which appends them to events.
 * Tests call play when both steps should happen together, and the single steps when something has
 * to happen in between. The sources are constants or ramps without zeros, so a zero in the output
 * means silence or a side turned down.
 */
#include "platform/media/Mixer.hpp"
#include "platform/media/NullAudioDevice.hpp"
#include "platform/system/Services.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

using namespace platform;

namespace {

// Samples are interleaved, left before right. With one channel the right value is never stored, so
// frames is the sample count; with two it is half of it.
std::shared_ptr<const SoundBuffer> constant(int rate, int channels, std::size_t frames, std::int16_t left,
                                            std::int16_t right = 0)
{
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        if (channels == 2) {
            samples.push_back(right);
        }
    }
    return std::make_shared<const SoundBuffer>(rate, channels, std::move(samples));
}

// Mono samples first, first + 1, ...: every output sample tells where it came from.
std::shared_ptr<const SoundBuffer> ramp(int rate, std::size_t frames, std::int16_t first)
{
    std::vector<std::int16_t> samples(frames);
    // The values count up from first, so first + frames - 1 has to fit in 16 bits. Starting at 1
    // or higher keeps 0 free to mean silence.
    std::iota(samples.begin(), samples.end(), first);
    return std::make_shared<const SoundBuffer>(rate, 1, std::move(samples));
}

struct Event {
    VoiceId voice;
    VoiceEvent what;
    bool operator==(const Event&) const = default;
};

class MixerTest : public ::testing::Test {
protected:
    explicit MixerTest(int outputRate = 44100) : mixer(outputRate), device(mixer)
    {
        // Set in the constructor body, when events already exists. A test may replace this
        // listener, and then has to fill events itself if it wants to check them.
        mixer.setListener([this](VoiceId voice, VoiceEvent what) { events.push_back({voice, what}); });
    }

    // Renders and delivers, as frames of the game would.
    std::vector<std::int16_t> play(std::size_t frames)
    {
        // The samples are copied out before any listener runs, so the result does not depend on
        // what later calls do with the device's block.
        auto block = device.advance(frames);
        std::vector<std::int16_t> out(block.begin(), block.end());
        queue->deliver();
        return out;
    }

    // The output is interleaved stereo, so every second value starting at 0 belongs to the left
    // side. Mono sources at centre pan are the same on both sides, and one side is enough to check
    // them.
    static std::vector<std::int16_t> left(const std::vector<std::int16_t>& stereo)
    {
        std::vector<std::int16_t> out;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            out.push_back(stereo[i]);
        }
        return out;
    }

    // The order of these members matters: scope installs the queue as a service and so needs it
    // first, and the mixer and the device are built while that service is in place. Destruction
    // runs the other way round.
    std::shared_ptr<DeferredQueue> queue = std::make_shared<DeferredQueue>();
    ServicesScope scope{{nullptr, nullptr, queue}};
    Mixer mixer;
    NullAudioDevice device;
    std::vector<Event> events;
};

} // namespace

TEST_F(MixerTest, PositionFollowsTheRenderedSamplesAtTheSourceRate)
{
    struct Case {
        int rate;
        int channels;
        std::int64_t startMs;
        std::size_t rendered;
        std::int64_t expectedMs;
    };
    // Positions are whole milliseconds with the fraction dropped: 22000 output frames last 498.87
    // ms, and 100 + 498.87 is reported as 598, not 599.
    const Case cases[] = {
        {44100, 2, 0, 441, 10},      // same rate
        {22050, 1, 250, 4410, 350},  // half rate: 4410 output frames are 2205 source frames
        {48000, 1, 100, 22000, 598}, // faster source: 100 + 498.9 ms
        {22050, 1, 900, 4410, 1000}, // runs into the end and stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        auto buffer = constant(c.rate, c.channels, static_cast<std::size_t>(c.rate), 100); // one second
        VoiceId voice = mixer.start(buffer, c.startMs);
        EXPECT_EQ(mixer.positionMs(voice), c.startMs); // before the device has rendered it
        // Nothing is delivered here. In the last case the voice has reached its end, but its
        // Finished is still waiting, so it still has a position to report.
        device.advance(c.rendered);
        EXPECT_EQ(mixer.positionMs(voice), c.expectedMs);
        mixer.stop(voice);
        EXPECT_EQ(mixer.positionMs(voice), 0);
    }
}

TEST_F(MixerTest, AQueuedBufferFollowsWithoutAMissingSample)
{
    auto a = ramp(44100, 100, 1);
    auto b = ramp(44100, 100, 1001);
    auto c = ramp(44100, 50, 2001);
    VoiceId voice = mixer.start(a);
    ASSERT_TRUE(mixer.queueNext(voice, b));
    // The game queues the next pass when it hears of the loop.
    mixer.setListener([&](VoiceId id, VoiceEvent what) {
        events.push_back({id, what});
        // The entry was pushed just above, so a size of 1 means the first loop, from a to b. On
        // the second loop, from b to c, nothing more is queued, and c therefore ends with
        // Finished.
        if (what == VoiceEvent::Looped && events.size() == 1) {
            EXPECT_TRUE(mixer.queueNext(id, c));
        }
    });
    std::vector<std::int16_t> heard;
    // Ten blocks make 370 frames for 250 frames of sound. The third block covers frames 74 to 110
    // and crosses from a to b at 100; its delivery queues c, well before b runs out at 200.
    for (int block = 0; block < 10; ++block) { // blocks of 37 frames straddle every boundary
        auto out = left(play(37));
        heard.insert(heard.end(), out.begin(), out.end());
    }
    std::vector<std::int16_t> expected;
    for (auto& part : {a, b, c}) {
        expected.insert(expected.end(), part->samples().begin(), part->samples().end());
    }
    // After the 250 source frames the rest of the 370 must be silence, so the expected list is
    // filled up with zeros.
    expected.resize(heard.size(), 0);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(events, (std::vector<Event>{{voice, VoiceEvent::Looped},
                                          {voice, VoiceEvent::Looped},
                                          {voice, VoiceEvent::Finished}}));
}

TEST_F(MixerTest, AResampledLoopKeepsItsLength)
{
    // Two passes last as long as the two buffers together: the fraction of a
    // source frame left at the end of one pass carries into the next.
    struct Case {
        int rate;
        std::size_t frames;   // each pass
        std::ptrdiff_t heard; // 2 x frames x 44100 / rate, rounded up
    };
    // The second case is the telling one: 2 x 3 x 44100 / 32000 is 8.27, so 9 frames sound. If
    // each pass began afresh, each would round 4.13 up to 5 and the sum would be 10.
    const Case cases[] = {{22050, 100, 400}, {32000, 3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        VoiceId voice = mixer.start(constant(c.rate, 1, c.frames, 1000));
        mixer.queueNext(voice, constant(c.rate, 1, c.frames, 2000));
        // 450 frames outlast both cases, so the silence after the last sounding frame can be
        // checked too. The delivery inside play also ends the voice before the next case starts.
        auto out = left(play(450));
        EXPECT_EQ(std::count_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; }), c.heard);
        EXPECT_EQ(out[static_cast<std::size_t>(c.heard)], 0);
        EXPECT_EQ(out[0], 1000);
        EXPECT_EQ(out[static_cast<std::size_t>(c.heard) - 1], 2000);
    }
}

TEST_F(MixerTest, StopSendsNoFinishedEvenWhenTheEndWasAlreadyNoticed)
{
    auto buffer = constant(44100, 1, 100, 500);
    VoiceId early = mixer.start(buffer);
    play(50);
    mixer.stop(early);
    // The buffer still had 50 frames to go, which would fill the first half of this block if the
    // stop came late.
    EXPECT_EQ(left(play(100)), std::vector<std::int16_t>(100, 0)); // silent at once

    // The end is rendered and collected, then the game stops the voice in the
    // same frame, before the notification is delivered.
    VoiceId late = mixer.start(buffer);
    device.advance(150);
    mixer.stop(late);
    queue->deliver();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(mixer.isActive(late));
}

TEST_F(MixerTest, AReusedSlotIgnoresWhatWasMeantForTheOldVoice)
{
    VoiceId old = mixer.start(constant(44100, 1, 100, 500));
    mixer.queueNext(old, constant(44100, 1, 100, 500));
    device.advance(250); // a Looped and a Finished are on their way
    mixer.stop(old);
    VoiceId fresh = mixer.start(constant(44100, 1, 1000, 300));
    // The pending notifications name this same slot, so only the generation can tell the old voice
    // from the new one. Without a reused slot the test would prove nothing.
    ASSERT_EQ(fresh.slot, old.slot);
    ASSERT_NE(fresh.generation, old.generation);
    queue->deliver();
    EXPECT_TRUE(events.empty());

    // The old id no longer reaches the slot.
    mixer.setGain(old, 0.0);
    mixer.setPan(old, 1.0);
    mixer.stop(old);
    EXPECT_FALSE(mixer.queueNext(old, constant(44100, 1, 10, 1)));
    EXPECT_EQ(mixer.positionMs(old), 0);
    auto out = play(10);
    // Had the old id reached the slot, gain 0 or the stop would have silenced both sides, and pan
    // 1 the left one. Seeing 300 on both rules out all three.
    EXPECT_EQ(out[0], 300);
    EXPECT_EQ(out[1], 300);
    EXPECT_TRUE(mixer.isActive(fresh));
}

TEST_F(MixerTest, GainAndPanScaleTheRenderedSamples)
{
    struct Case {
        int channels;
        std::int16_t left, right; // source
        double gain, pan;
        std::int16_t outLeft, outRight;
    };
    // Pan only takes away: above 0 it scales the left side by 1 - pan, below 0 the right side by 1
    // + pan. For gain 0.5 and pan 0.5, 10000 becomes 5000 on the right and 2500 on the left.
    const Case cases[] = {
        {1, 10000, 0, 1.0, 0.0, 10000, 10000}, // mono goes to both sides
        {1, 10000, 0, 0.5, 0.5, 2500, 5000},   // right of centre: the left side loses
        {1, 10000, 0, 0.5, -0.25, 5000, 3750},
        {1, 10000, 0, 1.0, -1.0, 10000, 0},
        {1, 10000, 0, 1.0, 1.0, 0, 10000},
        {2, 8000, -4000, 0.5, -0.5, 4000, -1000}, // stereo keeps its sides
        {2, 8000, -4000, 3.0, 7.0, 0, -4000},     // clamped to gain 1, pan 1
        {1, 10000, 0, -1.0, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gain " << c.gain << " pan " << c.pan);
        VoiceId voice = mixer.start(constant(44100, c.channels, 1000, c.left, c.right), 0, c.gain, c.pan);
        auto out = play(4);
        // Indexes 2 and 3 are the left and right samples of the second frame.
        EXPECT_EQ(out[2], c.outLeft);
        EXPECT_EQ(out[3], c.outRight);
        mixer.stop(voice);
    }

    // Changes while playing apply from the next block; voices add up and clip.
    VoiceId a = mixer.start(constant(44100, 1, 1000, 30000));
    VoiceId b = mixer.start(constant(44100, 1, 1000, 30000));
    auto out = play(2);
    // The sum of 60000 is held at the 16-bit maximum instead of wrapping round to a negative
    // value.
    EXPECT_EQ(out[0], 32767);
    mixer.setGain(a, 0.5);
    mixer.setPan(b, 1.0);
    out = play(2);
    // On the left only a is heard, at half of 30000. On the right a's 15000 and b's 30000 add up
    // to 45000, which clips.
    EXPECT_EQ(out[0], 15000);
    EXPECT_EQ(out[1], 32767);
}

TEST_F(MixerTest, AResampledSoundLastsItsLengthAtTheOutputRate)
{
    struct Case {
        int rate;
        std::size_t frames;
        std::size_t outputFrames; // frames x 44100 / rate, rounded up
    };
    const Case cases[] = {{44100, 1000, 1000}, {22050, 1000, 2000}, {48000, 1000, 919}, {11025, 7, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        events.clear();
        VoiceId voice = mixer.start(constant(c.rate, 1, c.frames, 1000));
        // One frame short of the end there must be no Finished yet; the next 5 frames cross the
        // end and bring it. For 48000 Hz, 1000 x 44100 / 48000 is 918.75, so the sound fills 919
        // frames.
        auto out = left(play(c.outputFrames - 1));
        EXPECT_TRUE(events.empty());
        auto rest = left(play(5));
        EXPECT_EQ(events, (std::vector<Event>{{voice, VoiceEvent::Finished}}));
        out.insert(out.end(), rest.begin(), rest.end());
        auto sounding = std::count_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
        EXPECT_EQ(static_cast<std::size_t>(sounding), c.outputFrames);
    }
}

class MixerAt48k : public MixerTest {
protected:
    MixerAt48k() : MixerTest(48000) {}
};

TEST_F(MixerAt48k, UpsamplesToTheOutputRate)
{
    // 10 ms are 480 frames at 48000 Hz, so after 479 the voice is still playing and frame 478 is
    // the last one rendered. Opposite signs on the two sides would show them swapped or mixed.
    VoiceId voice = mixer.start(constant(44100, 2, 441, 700, -700)); // 10 ms
    auto out = play(479);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(out[2 * 478], 700);
    EXPECT_EQ(out[2 * 478 + 1], -700);
    play(2);
    EXPECT_EQ(events, (std::vector<Event>{{voice, VoiceEvent::Finished}}));
}

TEST_F(MixerTest, NotificationsWaitForTheNextDelivery)
{
    VoiceId voice = mixer.start(constant(44100, 1, 10, 1));
    device.advance(20);
    EXPECT_TRUE(events.empty());
    // The 10 frames are used up, yet the voice counts as active until its Finished is delivered.
    EXPECT_TRUE(mixer.isActive(voice));
    queue->deliver();
    EXPECT_EQ(events, (std::vector<Event>{{voice, VoiceEvent::Finished}}));
    EXPECT_FALSE(mixer.isActive(voice));
    queue->deliver();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(MixerTest, EveryVoiceBusyAndMisuse)
{
    TraceCapture trace;
    auto buffer = constant(44100, 1, 100, 1);
    std::vector<VoiceId> voices;
    for (int i = 0; i < Mixer::VOICES; ++i) {
        voices.push_back(mixer.start(buffer));
        ASSERT_TRUE(voices.back().valid());
    }
    // Running out of voices is no programming error: the caller gets an invalid id and a trace
    // line, while a null buffer below throws.
    EXPECT_FALSE(mixer.start(buffer).valid());
    EXPECT_TRUE(trace.contains("voices are busy"));
    mixer.stop(voices[7]);
    // Slot 7 is the only free one, so the new voice has to land there.
    EXPECT_EQ(mixer.start(buffer).slot, 7u);

    EXPECT_THROW((void)mixer.start(nullptr), std::logic_error);
    ASSERT_TRUE(mixer.queueNext(voices[0], buffer));
    // Only one buffer can wait behind the playing one. A second queueNext before the loop throws,
    // whereas a stale id merely gets false.
    EXPECT_THROW(mixer.queueNext(voices[0], buffer), std::logic_error);
}
