#pragma once
// A volume ramp between two triggers of one manager: the fade-in side goes
// from 0 up to 1 and the fade-out side from 1 down to 0 over a number of
// frames. It starts the sides that are not playing when it is made, then
// steps on every frame of the platform (not a state's tick, paused game or
// not) unless its own `pause` is set. Its end stops nothing.
//
// The manager that makes it owns it and must outlive its stepping.
#include "platform/events/EventDispatcher.hpp"

#include <string>

namespace zozizav {

class SoundManager;

class CrossFader : public platform::EventDispatcher {
public:
    /// Sent when the last step is done.
    static constexpr const char* FADE_COMPLETE = "CrossFader_FadeComplete";
    /// A name no trigger bears: no sound on that side.
    static constexpr const char* FADE_TO_NOTHING = "CrossFader_fadingSoundToZeroVolume";

    /// Starts the fade at once; `frames` below 1 counts as 1.
    CrossFader(std::string fadeIn, std::string fadeOut, int frames, SoundManager& manager);

    /// Stops the stepping for good.
    void destroy();
    /// While true the fade does not step.
    bool pause = false;

    [[nodiscard]] int stepsLeft() const { return _step; }
    [[nodiscard]] bool isStepping() const { return _stepping; }

private:
    void enterFrame(platform::Event& event);

    SoundManager& _soundManager;
    std::string _fadeInTrigger;
    std::string _fadeOutTrigger;
    int _step;
    int _maxSteps;
    bool _stepping = true;
};

} // namespace zozizav
