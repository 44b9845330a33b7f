#pragma once
// The software mixer behind the audio device: a fixed set of voices, each
// playing one SoundBuffer from a position with a gain and a balance,
// resampled to the output rate and up-mixed to stereo as it mixes.
//
// Two threads meet here. Everything but render() belongs to the main thread;
// render() is called by the device (the SDL audio callback, or the null
// device on the main thread). render() never allocates and never waits: it
// takes each voice's new settings with a try-lock that the main thread holds
// only for a few stores, and publishes positions and ends through atomics.
//
// Notifications: a voice that reaches its end sends Finished (never after
// stop()); a voice that moves on to the buffer given by queueNext() sends
// Looped. Both reach the listener from the deferred queue of the services in
// force when the mixer was made, one frame after the mixer noticed them, and
// only if the voice they name is still the one in its slot.
#include "platform/media/SoundBuffer.hpp"
#include "platform/system/DeferredQueue.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// One started sound. A slot is reused by later starts; the generation tells
/// them apart, so a stale id is harmless everywhere.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0: no voice
    [[nodiscard]] bool valid() const { return generation != 0; }
    friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

enum class VoiceEvent { Finished, Looped };

class Mixer {
public:
    static constexpr int VOICES = 32;
    static constexpr int CHANNELS = 2; ///< output is always interleaved stereo
    using Listener = std::function<void(VoiceId, VoiceEvent)>;

    explicit Mixer(int outputRate = 44100);
    /// The device must be closed first: no render() may run any more.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    [[nodiscard]] int outputRate() const { return _outputRate; }

    /// Plays `buffer` from `positionMs` (clamped to its length; at or past the
    /// end it finishes at once). Gain is clamped to 0..1, pan to -1..1
    /// (left gain x min(1, 1 - pan), right gain x min(1, 1 + pan)). Gives an
    /// invalid id, with a trace line, when every voice is busy. A null buffer
    /// is a programming error (std::logic_error).
    [[nodiscard]] VoiceId start(std::shared_ptr<const SoundBuffer> buffer, std::int64_t positionMs = 0,
                                double gain = 1.0, double pan = 0.0);
    /// Silences the voice at once; no Finished follows, even one already noticed.
    void stop(VoiceId voice);
    void setGain(VoiceId voice, double gain);
    void setPan(VoiceId voice, double pan);
    /// Milliseconds into the buffer the voice plays now (after a loop, into the
    /// next one); the start position until the device has rendered it; 0 for a
    /// voice that is gone.
    [[nodiscard]] std::int64_t positionMs(VoiceId voice) const;
    /// The buffer to play when the current one ends, without a missing sample;
    /// one at a time: queueing again before its Looped is a programming error
    /// (std::logic_error). False when the voice has already ended or stopped.
    /// A loop queues its following pass when Looped arrives, so a pass must
    /// last longer than a couple of frames.
    bool queueNext(VoiceId voice, std::shared_ptr<const SoundBuffer> buffer);
    /// True from start() until stop() or the delivery of its Finished.
    [[nodiscard]] bool isActive(VoiceId voice) const;
    /// Voices started and neither stopped nor ended.
    [[nodiscard]] int playingVoices() const;

    void setListener(Listener listener) { _listener = std::move(listener); }
    /// Runs at the start of every per-frame poll (the clock-paced null device
    /// advances itself there).
    void setPollHook(std::function<void()> hook) { _pollHook = std::move(hook); }

    /// Turns what render() published into notifications on the deferred queue
    /// and releases buffers the audio thread no longer reads. The mixer runs
    /// it once per frame by itself while a voice plays (a task on the deferred
    /// queue); the null device also runs it after each advance.
    void collect();

    /// Audio thread: mixes `frames` stereo frames into `out`.
    void render(std::int16_t* out, std::size_t frames) noexcept;

private:
    // What the main thread wants a slot to do; guarded by Shared::lock.
    struct Settings {
        std::uint32_t generation = 0;
        const SoundBuffer* buffer = nullptr;
        std::uint64_t startPosition = 0; // source frames, 32.32 fixed point
        const SoundBuffer* next = nullptr;
        std::uint32_t nextSerial = 0; // counts queueNext() calls of this generation
        float gain = 1.0f;
        float pan = 0.0f;
        bool stopped = false;
    };
    // One slot as both threads see it.
    struct Shared {
        std::atomic_flag lock;
        std::atomic<std::uint32_t> version{0}; // bumped by every change of `settings`
        Settings settings;
        std::atomic<std::uint32_t> adopted{0};  // the version render() has taken up
        std::atomic<std::uint64_t> state{0};    // generation << 32 | loops << 1 | finished
        std::atomic<std::uint64_t> position{0}; // generation << 32 | milliseconds
    };
    // The audio thread's own copy of a slot.
    struct Voice {
        std::uint32_t version = 0;
        std::uint32_t generation = 0;
        const SoundBuffer* current = nullptr; // null: silent
        const SoundBuffer* next = nullptr;
        std::uint32_t consumedSerial = 0;
        std::uint64_t position = 0;
        std::uint64_t step = 0;
        float left = 0.0f;
        float right = 0.0f;
        std::uint32_t loops = 0;
        bool finished = false;
        std::uint32_t milliseconds = 0;
    };
    // The main thread's record of a slot.
    enum class SlotState { Free, Playing, Ended };
    struct Slot {
        std::uint32_t generation = 0;
        SlotState state = SlotState::Free;
        std::shared_ptr<const SoundBuffer> current;
        std::shared_ptr<const SoundBuffer> next;
        bool nextWaiting = false;
        std::uint32_t loopsSeen = 0;
        std::int64_t startMs = 0;
        Settings settings;
    };
    struct Retired {
        int slot;
        std::uint32_t version;
        std::shared_ptr<const SoundBuffer> buffer;
    };

    static constexpr std::size_t CHUNK_FRAMES = 512;

    Slot* find(VoiceId voice);
    [[nodiscard]] const Slot* find(VoiceId voice) const;
    void publish(int slot);
    void retire(int slot, std::shared_ptr<const SoundBuffer> buffer);
    void releaseRetired();
    void schedulePoll();
    void poll();
    void notify(VoiceId voice, VoiceEvent event);
    void deliver(VoiceId voice, VoiceEvent event);

    void adopt(int slot) noexcept;
    void mixVoice(Voice& voice, float* out, std::size_t frames) noexcept;
    [[nodiscard]] std::uint64_t stepFor(const SoundBuffer& buffer) const noexcept;

    int _outputRate;
    std::shared_ptr<DeferredQueue> _deferred;
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // outlived by queued tasks that check it
    Listener _listener;
    std::function<void()> _pollHook;
    bool _pollScheduled = false;
    std::array<Slot, VOICES> _slots;
    std::vector<Retired> _retired;

    std::array<Shared, VOICES> _shared;

    std::array<Voice, VOICES> _voices;
    std::array<float, CHUNK_FRAMES * CHANNELS> _mix{};
};

} // namespace platform
