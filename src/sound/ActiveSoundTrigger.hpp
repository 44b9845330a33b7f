#pragma once
// One playing instance of a trigger: the chosen variant, its channel, and the
// instance's own volume, pan, pause and mute.
//
// Volume rule: the channel sounds at 0 while the instance is muted and at
// volume() otherwise, from the moment it opens, through volume changes, mute
// changes and resumes.
//
// A looping trigger's instance draws the variant of its next pass when a pass
// starts and queues it on the channel, so that passes follow one another
// without a gap; when the variant cannot be queued (still decoding) the pass
// ends and the manager starts the next one itself with the variant drawn.
#include "platform/events/EventDispatcher.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace zozizav {

class SoundChannel;
class SoundTrigger;

class ActiveSoundTrigger : public platform::EventDispatcher {
public:
    /// Sent to the manager when the channel has reached its end.
    static constexpr const char* SOUND_COMPLETE = "ActiveSoundTrigger_SoundComplete";
    /// Sent to the manager when the channel has moved on to the queued next pass.
    static constexpr const char* SOUND_LOOPED = "ActiveSoundTrigger_SoundLooped";

    explicit ActiveSoundTrigger(std::shared_ptr<SoundTrigger> in_trigger);
    ~ActiveSoundTrigger() override;

    /// The trigger played; null once destroyed.
    std::shared_ptr<SoundTrigger> trigger;
    /// The chosen variant; -1 before the first start.
    int soundIndex = -1;
    /// The channel that sounds now (kept, stopped, while paused); null once destroyed.
    std::shared_ptr<SoundChannel> channel;

    /// Stops the channel and drops the trigger and the channel.
    void destroy();
    [[nodiscard]] bool isDestroyed() const { return !trigger; }
    /// Chooses a variant and opens a channel on it from the start; nothing more without variants.
    void play();
    /// The next pass of a looping trigger after a pass ended unqueued: the variant drawn for
    /// it (or a fresh draw), from the start.
    void playNextPass();

    /// The class name of an embedded variant, the URL of a loaded one; "" when no variant is
    /// chosen or the trigger is gone.
    [[nodiscard]] std::string getSoundName() const;

    [[nodiscard]] bool mute() const { return _mute; }
    void setMute(bool mute);
    [[nodiscard]] bool pause() const { return _pause; }
    /// Pausing keeps the position and stops the channel; resuming opens a new channel of the
    /// same variant there.
    void setPause(bool pause);
    [[nodiscard]] double volume() const { return _volume; }
    void setVolume(double volume);
    [[nodiscard]] double panning() const { return _panning; }
    /// Set by the manager before the start.
    void setPanning(double pan) { _panning = pan; }
    [[nodiscard]] std::int64_t positionAtPause() const { return _positionAtPause; }

private:
    void openChannel(std::int64_t startPosition);
    void dropChannel();
    void queueFollower();
    void channelComplete();
    void channelLooped();
    [[nodiscard]] double audibleVolume() const { return _mute ? 0.0 : _volume; }

    int _nextIndex = -1; // the variant drawn for the next pass of a looping trigger
    double _panning = 0;
    double _volume = 1;
    bool _mute = false;
    bool _pause = false;
    std::int64_t _positionAtPause = 0;
};

} // namespace zozizav
