#pragma once
// The device without a sound card: it renders only when told to, on the
// calling thread, and throws the output away after keeping the last block.
//
// Manual: a test advances the mixer by an exact number of frames and reads
// what was rendered. Clock: once per frame it renders as many frames as the
// clock of the services has moved on, so that sounds still end (and the game
// that waits for them goes on) without a sound card, exactly repeatable
// under a manual clock.
#include "platform/media/AudioDevice.hpp"
#include "platform/system/Clock.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class NullAudioDevice final : public AudioDevice {
public:
    enum class Pace { Manual, Clock };

    explicit NullAudioDevice(Mixer& mixer, Pace pace = Pace::Manual);
    ~NullAudioDevice() override;

    /// Renders `frames` stereo frames now, then collects the mixer's
    /// notifications (they reach the listener at the next delivery of the
    /// deferred queue). Returns the interleaved samples rendered.
    std::span<const std::int16_t> advance(std::size_t frames);
    /// Every frame rendered since the device was made.
    [[nodiscard]] std::uint64_t framesRendered() const { return _framesRendered; }

    [[nodiscard]] NullAudioDevice* asNull() override { return this; }

private:
    void followClock();

    Mixer& _mixer;
    Pace _pace;
    std::shared_ptr<Clock> _clock;
    bool _following = false; // a clock baseline is set
    std::int64_t _baselineMs = 0;
    std::uint64_t _baselineFrames = 0;
    std::uint64_t _framesRendered = 0;
    std::vector<std::int16_t> _block;
};

} // namespace platform
