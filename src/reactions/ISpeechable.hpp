#pragma once
// Whoever shows speech lines: the farmer, the boss and the HUD. The speech
// queue hands each speaker its top live line on every unpaused frame, so a
// speaker sees the same line again and again and treats a repeat as a refresh
// (a counter line's digits change every second).
#include <memory>

namespace platform {
class Event;
}

namespace zozizav {

class SpeechInstance;

class ISpeechable {
public:
    virtual ~ISpeechable() = default;

    /// Show this live line now.
    virtual void say(const std::shared_ptr<SpeechInstance>& line) = 0;
    /// Hide whatever is shown. The queue calls it without an event when the speaker's last
    /// live line has ended; a speaker calls it with the press when its bubble is tapped, and
    /// then asks the queue to stop its current line.
    virtual void removeSpeechBubble(platform::Event* event = nullptr) = 0;

protected:
    ISpeechable() = default;
    ISpeechable(const ISpeechable&) = default;
    ISpeechable& operator=(const ISpeechable&) = default;
};

} // namespace zozizav
