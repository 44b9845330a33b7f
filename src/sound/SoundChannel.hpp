#pragma once
// One playback of a sound on the mixer: a voice with a volume and a pan, its
// position, and word of its end. A channel of a sound that is still decoding
// waits, counts its start position as its position, and starts as soon as the
// sound is ready. Dropping the last reference stops it.
#include "platform/media/Mixer.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace zozizav {

class Sound;
class SoundOutput;

class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
public:
    /// The sound reached its end (never after stop()); on the frame after the mixer saw it.
    std::function<void()> onComplete;
    /// The channel moved on to the sound given to queueNext(), without a gap.
    std::function<void()> onLooped;

    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// Whole milliseconds into the sound that plays now; the start position while waiting.
    [[nodiscard]] std::int64_t position() const;
    void setVolume(double volume);
    void setPan(double pan);
    /// Silences the channel for good; no onComplete follows.
    void stop();
    /// Plays `next` seamlessly when the present sound ends. False when the channel has
    /// ended, `next` is not decoded yet, or a queued sound is still waiting its turn.
    bool queueNext(const std::shared_ptr<Sound>& next);
    /// The sound that plays now.
    [[nodiscard]] const std::shared_ptr<Sound>& sound() const { return _sound; }
    [[nodiscard]] bool isWaiting() const { return _state == State::Waiting; }
    /// Neither ended nor stopped (waiting counts).
    [[nodiscard]] bool isOpen() const { return _state == State::Waiting || _state == State::Playing; }

    /// Private to Sound.
    struct Key {
        explicit Key() = default;
    };
    SoundChannel(Key, std::shared_ptr<SoundOutput> output, std::shared_ptr<Sound> sound, std::int64_t startMs,
                 double volume, double pan);

private:
    friend class Sound;
    friend class SoundOutput;
    enum class State { Waiting, Playing, Ended };

    /// Starts the voice now that the sound is ready; false when no voice is free.
    bool begin();
    void voiceEvent(platform::VoiceEvent event);

    std::shared_ptr<SoundOutput> _output;
    std::shared_ptr<Sound> _sound;
    std::shared_ptr<Sound> _next;
    State _state = State::Waiting;
    platform::VoiceId _voice;
    std::int64_t _startMs;
    double _volume;
    double _pan;
};

} // namespace zozizav
