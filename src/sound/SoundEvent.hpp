#pragma once
// The sound manager's notification about one instance. It does not bubble.
#include "platform/events/Event.hpp"

#include <memory>
#include <string>

namespace zozizav {

class ActiveSoundTrigger;

class SoundEvent : public platform::Event {
public:
    /// An instance has started (it is in the active list).
    static constexpr const char* STARTED = "SoundManager_soundPlayStarted";
    /// A non-looping instance reached its end; it is still active while this is sent.
    static constexpr const char* COMPLETE = "SoundManager_soundCompleteEvent";
    /// A looping instance started its next pass.
    static constexpr const char* LOOP = "SoundManager_soundLooping";
    /// A play passed the trigger's rules but every channel of the manager was taken; the
    /// instance carried was never started.
    static constexpr const char* OUT_OF_CHANNELS = "SoundManager_soundPlayedWhenChannelsAreMaxed";

    explicit SoundEvent(std::string type, bool bubbles = false) : platform::Event(std::move(type), bubbles) {}

    std::shared_ptr<ActiveSoundTrigger> activeSound;

    /// The instance's trigger name; "" and a trace line when there is no instance or it has
    /// been destroyed.
    [[nodiscard]] std::string trigger() const;
    /// The URL of the instance's variant ("" for an embedded one); "" and a trace line when
    /// the instance, its trigger or its variant is missing.
    [[nodiscard]] std::string url() const;
};

} // namespace zozizav
