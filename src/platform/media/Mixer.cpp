/*
 * Mixes up to VOICES sounds into one 16-bit stereo stream, with the work split between the main
 * thread and the audio thread. On the main side a Slot owns each voice's buffers, and publish()
 * copies its settings into a Shared record. render() takes them up through adopt(), mixes from raw
 * pointers and writes position and state words back. A poll on the deferred queue turns those
 * words into Looped and Finished events and reposts itself while a voice plays. Dropped buffers
 * wait in a retired list until the audio side has taken up the settings that dropped them.
 */
#include "platform/media/Mixer.hpp"

#include "platform/system/Services.hpp"
#include "platform/system/Trace.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {

namespace {

constexpr std::uint64_t ONE = std::uint64_t{1} << 32; // one source frame in 32.32 fixed point
constexpr std::uint64_t FRACTION = ONE - 1;
// Scales the low 32 bits to the range 0 to 1: 0x40000000 becomes 0.25.
constexpr float FRACTION_SCALE = 1.0f / 4294967296.0f;

float clampGain(double gain)
{
    if (!(gain > 0.0)) { // NaN too
        return 0.0f;
    }
    return gain >= 1.0 ? 1.0f : static_cast<float>(gain);
}

float clampPan(double pan)
{
    // std::clamp would pass NaN through, since comparisons with it are false, so NaN is sent to
    // the centre here.
    if (std::isnan(pan)) {
        return 0.0f;
    }
    return static_cast<float>(std::clamp(pan, -1.0, 1.0));
}

// Packs what collect() needs into one word, so a single atomic load gives a matching set:
// generation in the high half, loop count in bits 1 to 31, finished flag in bit 0. Two loops and
// finished make a low half of 5, which collect() takes apart as 2 and 1.
std::uint64_t stateWord(std::uint32_t generation, std::uint32_t loops, bool finished)
{
    return (std::uint64_t{generation} << 32) | (std::uint64_t{loops & 0x7fffffffu} << 1) |
           (finished ? 1u : 0u);
}

// The sample values that follow the last frame of a buffer, for interpolation:
// the first frame of the next buffer, or the last frame held.
struct Tail {
    float left;
    float right;
};

// An empty next buffer has no first frame, so it is passed over and the last frame is held. The
// buffer itself must have a frame; mixVoice() sees to that by handling the end before it mixes.
Tail tailOf(const SoundBuffer& buffer, const SoundBuffer* next)
{
    const SoundBuffer& from = (next && next->frames() > 0) ? *next : buffer;
    auto samples = from.samples();
    std::size_t first = (&from == next) ? 0 : (from.frames() - 1) * static_cast<std::size_t>(from.channels());
    float left = samples[first];
    float right = from.channels() == 2 ? samples[first + 1] : left;
    return {left, right};
}

} // namespace

// The queue is the one in force at this moment, so the services must be set up before the mixer is
// made.
Mixer::Mixer(int outputRate) : _outputRate(outputRate), _deferred(services().deferred)
{
    if (outputRate < 8000 || outputRate > 384000) {
        throw std::logic_error("Mixer: bad output rate " + std::to_string(outputRate));
    }
}

Mixer::~Mixer() = default;

// ---- main thread -----------------------------------------------------------

Mixer::Slot* Mixer::find(VoiceId voice)
{
    if (!voice.valid() || voice.slot >= static_cast<std::uint32_t>(VOICES)) {
        return nullptr;
    }
    Slot& slot = _slots[voice.slot];
    // A reused slot has a new generation, so an id kept from an earlier voice no longer matches.
    // An Ended slot is still found until its Finished event is delivered.
    if (slot.generation != voice.generation || slot.state == SlotState::Free) {
        return nullptr;
    }
    return &slot;
}

const Mixer::Slot* Mixer::find(VoiceId voice) const { return const_cast<Mixer*>(this)->find(voice); }

void Mixer::publish(int index)
{
    Shared& shared = _shared[static_cast<std::size_t>(index)];
    // The audio thread holds the flag only while it copies the settings.
    while (shared.lock.test_and_set(std::memory_order_acquire)) {
        std::this_thread::yield();
    }
    shared.settings = _slots[static_cast<std::size_t>(index)].settings;
    // Raised inside the lock, so adopt() copies the settings and their number as a matching pair.
    shared.version.store(shared.version.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    shared.lock.clear(std::memory_order_release);
}

// Parks a buffer the audio thread may still be reading. Call it after the publish() that drops the
// buffer, because the version noted here is the one render() must reach before the buffer is let
// go.
void Mixer::retire(int index, std::shared_ptr<const SoundBuffer> buffer)
{
    if (buffer) {
        auto version = _shared[static_cast<std::size_t>(index)].version.load(std::memory_order_relaxed);
        _retired.push_back(Retired{index, version, std::move(buffer)});
    }
}

void Mixer::releaseRetired()
{
    // A buffer dropped by settings version v is unread once render() took up v.
    std::erase_if(_retired, [this](const Retired& retired) {
        auto adopted = _shared[static_cast<std::size_t>(retired.slot)].adopted.load(std::memory_order_acquire);
        // The signed difference survives a wrap of the counter: adopted 1 minus retired 0xffffffff
        // is 2, so the buffer goes, while adopted 4 against retired 5 gives -1 and it stays.
        return static_cast<std::int32_t>(adopted - retired.version) >= 0;
    });
}

VoiceId Mixer::start(std::shared_ptr<const SoundBuffer> buffer, std::int64_t positionMs, double gain, double pan)
{
    if (!buffer) {
        throw std::logic_error("Mixer::start: no buffer");
    }
    releaseRetired();
    auto free = std::find_if(_slots.begin(), _slots.end(),
                             [](const Slot& slot) { return slot.state == SlotState::Free; });
    if (free == _slots.end()) {
        trace("Mixer: all " + std::to_string(VOICES) + " voices are busy; a sound is dropped");
        return {};
    }
    int index = static_cast<int>(free - _slots.begin());
    Slot& slot = *free;
    // Zero is skipped on a wrap because render() takes generation 0 for a voice that was never
    // started.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    // One millisecond past the duration already lies beyond the last frame.
    // Rounding the frame up makes positionMs() give back the same milliseconds.
    std::int64_t ms = std::clamp<std::int64_t>(positionMs, 0, buffer->durationMs() + 1);
    // At 22050 Hz, 10 ms is frame 220.5. Rounded up to 221 it reads back as 221 * 1000 / 22050 =
    // 10, where 220 would read back as 9.
    auto startFrame = std::min<std::uint64_t>(
        (static_cast<std::uint64_t>(ms) * static_cast<std::uint64_t>(buffer->sampleRate()) + 999) / 1000,
        buffer->frames());
    std::int64_t startMs = std::min(ms, buffer->durationMs());

    slot.state = SlotState::Playing;
    slot.nextWaiting = false;
    slot.next.reset();
    slot.loopsSeen = 0;
    slot.startMs = startMs;
    // The raw pointer must be taken before the buffer is moved into the slot below. The shift
    // turns whole frames into 32.32 with a zero fraction.
    slot.settings = Settings{slot.generation, buffer.get(), startFrame << 32, nullptr, 0,
                             clampGain(gain), clampPan(pan), false};
    slot.current = std::move(buffer);
    publish(index);
    schedulePoll();
    return {static_cast<std::uint32_t>(index), slot.generation};
}

void Mixer::stop(VoiceId voice)
{
    Slot* slot = find(voice);
    if (!slot) {
        return;
    }
    // An Ended slot gave up its buffers in collect(), so only a playing one has to tell the audio
    // thread. Both buffers are retired, because render() may have moved on to the next one before
    // collect() noticed.
    if (slot->state == SlotState::Playing) {
        int index = static_cast<int>(voice.slot);
        slot->settings.stopped = true;
        publish(index);
        retire(index, std::move(slot->current));
        retire(index, std::move(slot->next));
    }
    slot->current.reset();
    slot->next.reset();
    slot->nextWaiting = false;
    slot->state = SlotState::Free; // a Finished already on its way finds the slot free
}

void Mixer::setGain(VoiceId voice, double gain)
{
    Slot* slot = find(voice);
    if (slot && slot->state == SlotState::Playing) {
        slot->settings.gain = clampGain(gain);
        publish(static_cast<int>(voice.slot));
    }
}

void Mixer::setPan(VoiceId voice, double pan)
{
    Slot* slot = find(voice);
    if (slot && slot->state == SlotState::Playing) {
        slot->settings.pan = clampPan(pan);
        publish(static_cast<int>(voice.slot));
    }
}

std::int64_t Mixer::positionMs(VoiceId voice) const
{
    const Slot* slot = find(voice);
    if (!slot) {
        return 0;
    }
    // Generation and milliseconds share one word, so the position of an earlier voice in this slot
    // cannot be taken for this one's.
    auto word = _shared[voice.slot].position.load(std::memory_order_acquire);
    if ((word >> 32) != voice.generation) {
        return slot->startMs; // not rendered yet
    }
    return static_cast<std::int64_t>(word & 0xffffffffu);
}

bool Mixer::queueNext(VoiceId voice, std::shared_ptr<const SoundBuffer> buffer)
{
    if (!buffer) {
        throw std::logic_error("Mixer::queueNext: no buffer");
    }
    Slot* slot = find(voice);
    if (!slot || slot->state != SlotState::Playing) {
        return false;
    }
    // The flag clears in collect(), not at the moment render() changes buffers, so a caller should
    // wait for Looped before queuing another.
    if (slot->nextWaiting) {
        throw std::logic_error("Mixer::queueNext: a buffer is already waiting on this voice");
    }
    slot->settings.next = buffer.get();
    // Marks the buffer as new. adopt() offers it only while this count differs from the number the
    // voice has consumed, so a later change of gain or pan does not play it twice.
    ++slot->settings.nextSerial;
    slot->next = std::move(buffer);
    slot->nextWaiting = true;
    publish(static_cast<int>(voice.slot));
    return true;
}

bool Mixer::isActive(VoiceId voice) const { return find(voice) != nullptr; }

int Mixer::playingVoices() const
{
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(),
                                          [](const Slot& slot) { return slot.state == SlotState::Playing; }));
}

void Mixer::collect()
{
    releaseRetired();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (slot.state != SlotState::Playing) {
            continue;
        }
        auto word = _shared[i].state.load(std::memory_order_acquire);
        if ((word >> 32) != slot.generation) {
            continue; // render() has not taken this voice up yet
        }
        auto loops = static_cast<std::uint32_t>(word >> 1) & 0x7fffffffu;
        VoiceId id{static_cast<std::uint32_t>(i), slot.generation};
        // Each loop render() has counted moves ownership on by one buffer and posts one Looped.
        // Finished is posted after them, so the listener hears events in playing order.
        while (slot.loopsSeen != loops) {
            // The audio thread has left the old buffer for good.
            ++slot.loopsSeen;
            slot.current = std::move(slot.next);
            slot.nextWaiting = false;
            notify(id, VoiceEvent::Looped);
        }
        if ((word & 1u) != 0) {
            // Ended rather than Free keeps the id valid, and the slot out of reach of start(),
            // until the event is delivered.
            slot.state = SlotState::Ended;
            slot.current.reset();
            slot.next.reset();
            slot.nextWaiting = false;
            notify(id, VoiceEvent::Finished);
        }
    }
}

void Mixer::notify(VoiceId voice, VoiceEvent event)
{
    // If the mixer is destroyed before the queue runs this, the lock comes back empty and the
    // event is dropped without touching this.
    _deferred->post([alive = std::weak_ptr<int>(_alive), this, voice, event] {
        if (alive.lock()) {
            deliver(voice, event);
        }
    });
}

void Mixer::deliver(VoiceId voice, VoiceEvent event)
{
    Slot* slot = find(voice);
    if (!slot) {
        return; // stopped, or the slot plays another voice now
    }
    if (event == VoiceEvent::Finished) {
        if (slot->state != SlotState::Ended) {
            return;
        }
        // Freed before the listener runs, so the listener can start another sound even when all
        // the other voices are busy.
        slot->state = SlotState::Free;
    }
    if (_listener) {
        Listener listener = _listener; // it may replace itself
        listener(voice, event);
    }
}

void Mixer::schedulePoll()
{
    // However many voices start in one frame, only one poll waits in the queue.
    if (_pollScheduled) {
        return;
    }
    _pollScheduled = true;
    _deferred->post([alive = std::weak_ptr<int>(_alive), this] {
        if (alive.lock()) {
            poll();
        }
    });
}

void Mixer::poll()
{
    // Cleared first, so the next poll can be posted from here. The hook runs before collect(), so
    // whatever it causes to be rendered is reported in the same pass.
    _pollScheduled = false;
    if (_pollHook) {
        _pollHook();
    }
    collect();
    // An Ended voice needs no more polling, as its event is already posted; start() sets the
    // polling going again.
    if (playingVoices() > 0) {
        schedulePoll();
    }
}

// ---- audio thread ----------------------------------------------------------

std::uint64_t Mixer::stepFor(const SoundBuffer& buffer) const noexcept
{
    const auto rate = static_cast<std::uint64_t>(_outputRate);
    // Source frames per output frame in 32.32, rounded to nearest. 22050 Hz into 44100 Hz gives a
    // half, 0x80000000; equal rates give exactly ONE, which the straight copy in mixVoice() relies
    // on.
    return ((static_cast<std::uint64_t>(buffer.sampleRate()) << 32) + rate / 2) / rate;
}

void Mixer::adopt(int index) noexcept
{
    Shared& shared = _shared[static_cast<std::size_t>(index)];
    Voice& voice = _voices[static_cast<std::size_t>(index)];
    // When nothing was published since the last render, this costs one atomic load and no lock.
    if (shared.version.load(std::memory_order_acquire) == voice.version) {
        return;
    }
    if (shared.lock.test_and_set(std::memory_order_acquire)) {
        return; // the main thread is writing; take it up on the next render
    }
    Settings settings = shared.settings;
    std::uint32_t version = shared.version.load(std::memory_order_relaxed);
    shared.lock.clear(std::memory_order_release);

    // Another voice has taken the slot, so position, loop count and finished flag start afresh.
    // Within one generation the play position is left alone, and a change of gain or pan does not
    // make the sound jump.
    if (settings.generation != voice.generation) {
        voice = Voice{};
        voice.generation = settings.generation;
        if (settings.buffer && !settings.stopped) {
            voice.current = settings.buffer;
            voice.position = settings.startPosition;
            voice.step = stepFor(*settings.buffer);
        }
    }
    if (settings.stopped) {
        voice.current = nullptr;
    }
    // A queued buffer counts only while the voice still sounds.
    voice.next = (voice.current && settings.nextSerial != voice.consumedSerial) ? settings.next : nullptr;
    // Panning only lowers the far side: gain 0.8 with pan 0.5 gives 0.4 on the left and 0.8 on the
    // right, and the centre leaves both at the full gain.
    voice.left = settings.gain * std::min(1.0f, 1.0f - settings.pan);
    voice.right = settings.gain * std::min(1.0f, 1.0f + settings.pan);
    voice.version = version;
    // Stored last, once the voice has let go of the pointers these settings dropped, because
    // releaseRetired() takes it as leave to free the buffers.
    shared.adopted.store(version, std::memory_order_release);
}

// Adds one voice onto what out already holds, in runs that stop at the end of the buffer or of the
// block, whichever comes first. The caller must clear out before the first voice.
void Mixer::mixVoice(Voice& voice, float* out, std::size_t frames) noexcept
{
    std::size_t done = 0;
    while (voice.current) {
        const SoundBuffer& buffer = *voice.current;
        const std::size_t length = buffer.frames();
        const std::uint64_t end = static_cast<std::uint64_t>(length) << 32;
        // Tested before the check for a full block, so a buffer that ends exactly with the block
        // loops or finishes in this render and not in the next.
        if (voice.position >= end) {
            voice.milliseconds = static_cast<std::uint32_t>(buffer.durationMs());
            if (voice.next) {
                // The fraction carries over, so the next buffer starts exactly
                // where this one would have gone on.
                voice.position -= end;
                voice.current = voice.next;
                voice.next = nullptr;
                ++voice.consumedSerial;
                ++voice.loops;
                voice.step = stepFor(*voice.current);
                continue;
            }
            voice.current = nullptr;
            voice.finished = true;
            break;
        }
        if (done == frames) {
            break;
        }
        const std::uint64_t step = voice.step;
        // Rounded up, this counts the output frames that still begin inside the buffer: 2.5 source
        // frames left at a step of 1 make 3. It keeps the loops below from indexing past the last
        // frame.
        const std::size_t untilEnd = static_cast<std::size_t>((end - voice.position + step - 1) / step);
        const std::size_t count = std::min(frames - done, untilEnd);
        const std::int16_t* data = buffer.samples().data();
        const float left = voice.left;
        const float right = voice.right;
        float* target = out + done * CHANNELS;
        std::uint64_t position = voice.position;

        // A voice at equal rates can still carry a fraction over from a resampled buffer; it is
        // then interpolated like the rest.
        if (step == ONE && (position & FRACTION) == 0) {
            // Same rate, on a sample: a straight copy.
            std::size_t first = static_cast<std::size_t>(position >> 32);
            if (buffer.channels() == 1) {
                for (std::size_t k = 0; k < count; ++k) {
                    float sample = data[first + k];
                    target[2 * k] += sample * left;
                    target[2 * k + 1] += sample * right;
                }
            } else {
                const std::int16_t* frame = data + 2 * first;
                for (std::size_t k = 0; k < count; ++k) {
                    target[2 * k] += static_cast<float>(frame[2 * k]) * left;
                    target[2 * k + 1] += static_cast<float>(frame[2 * k + 1]) * right;
                }
            }
            position += static_cast<std::uint64_t>(count) << 32;
        } else {
            // Linear interpolation; past the last frame it leans on the next buffer.
            const Tail tail = tailOf(buffer, voice.next);
            const std::size_t last = length - 1;
            if (buffer.channels() == 1) {
                for (std::size_t k = 0; k < count; ++k) {
                    // The high half is the frame, the low half the way to the next one: at
                    // position 1.25, with samples 100 and 200 in frames 1 and 2, the result is
                    // 125.
                    auto i = static_cast<std::size_t>(position >> 32);
                    float fraction = static_cast<float>(position & FRACTION) * FRACTION_SCALE;
                    float a = data[i];
                    float b = i < last ? static_cast<float>(data[i + 1]) : tail.left;
                    float sample = a + (b - a) * fraction;
                    target[2 * k] += sample * left;
                    target[2 * k + 1] += sample * right;
                    position += step;
                }
            } else {
                for (std::size_t k = 0; k < count; ++k) {
                    auto i = static_cast<std::size_t>(position >> 32);
                    float fraction = static_cast<float>(position & FRACTION) * FRACTION_SCALE;
                    float aLeft = data[2 * i];
                    float aRight = data[2 * i + 1];
                    float bLeft = i < last ? static_cast<float>(data[2 * i + 2]) : tail.left;
                    float bRight = i < last ? static_cast<float>(data[2 * i + 3]) : tail.right;
                    target[2 * k] += (aLeft + (bLeft - aLeft) * fraction) * left;
                    target[2 * k + 1] += (aRight + (bRight - aRight) * fraction) * right;
                    position += step;
                }
            }
        }
        voice.position = position;
        done += count;
    }
}

void Mixer::render(std::int16_t* out, std::size_t frames) noexcept
{
    // Settings are taken up once per call, so a change made while this runs is heard from the next
    // call on.
    for (int i = 0; i < VOICES; ++i) {
        adopt(i);
    }
    std::size_t done = 0;
    while (done < frames) {
        // Longer requests pass through _mix in pieces. Each voice keeps its position between them,
        // so the joins leave no gap.
        const std::size_t count = std::min(CHUNK_FRAMES, frames - done);
        std::fill_n(_mix.begin(), count * CHANNELS, 0.0f);
        for (Voice& voice : _voices) {
            if (voice.current) {
                mixVoice(voice, _mix.data(), count);
            }
        }
        std::int16_t* target = out + done * CHANNELS;
        for (std::size_t i = 0; i < count * CHANNELS; ++i) {
            // The sum is in 16-bit units but may exceed them: two voices at 30000 and 10000 make
            // 40000, which is held at 32767 instead of wrapping to a negative sample.
            float sample = std::clamp(_mix[i], -32768.0f, 32767.0f);
            target[i] = static_cast<std::int16_t>(std::lrint(sample));
        }
        done += count;
    }
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        Voice& voice = _voices[i];
        if (voice.generation == 0) {
            continue;
        }
        // A voice that finished has no buffer any more and keeps the full duration set by
        // mixVoice(); a stopped one keeps its last position.
        if (voice.current) {
            auto frame = std::min<std::uint64_t>(voice.position >> 32, voice.current->frames());
            voice.milliseconds =
                static_cast<std::uint32_t>(frame * 1000 / static_cast<std::uint64_t>(voice.current->sampleRate()));
        }
        // Position is stored before state, so a thread that sees a voice finished or looped also
        // sees a position at least as recent.
        _shared[i].position.store((std::uint64_t{voice.generation} << 32) | voice.milliseconds,
                                  std::memory_order_release);
        _shared[i].state.store(stateWord(voice.generation, voice.loops, voice.finished),
                               std::memory_order_release);
    }
}

} // namespace platform
