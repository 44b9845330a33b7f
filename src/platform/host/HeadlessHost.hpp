#pragma once
// A host without a window, for tests and tools. It installs a ManualClock, a
// ScriptedRandom and a DeferredQueue of its own for its lifetime, and runs
// frames only when told to.
//
// The clock follows the frames: frame n of a run at a steady frame rate comes
// at floor(n * 1000 / rate) ms after the run started, so 30 frames at 30 fps
// are exactly 1000 ms. At frame rate 0 no frame runs, but step() still moves
// the clock on at the last frame rate there was (and delivers queued input,
// so that an activation can start the frames again).
//
// Pointer and key input is given in stage coordinates and queued as the
// window host queues what SDL reports; it is delivered by the next step().
#include "platform/host/Host.hpp"

#include <cstdint>
#include <string>

namespace platform {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(RenderFunction renderer = standardRenderer());

    /// Runs `frames` frames (or, at frame rate 0, moves the clock on as far).
    void step(int frames = 1);

    void pointerDown(double stageX, double stageY, bool shift = false);
    void pointerMove(double stageX, double stageY, bool shift = false);
    void pointerUp(double stageX, double stageY, bool shift = false);
    /// A press and a release at one point.
    void click(double stageX, double stageY);
    void keyDown(unsigned keyCode, bool shift = false, bool repeat = false, unsigned charCode = 0);
    void keyUp(unsigned keyCode, bool shift = false);
    /// Text typed (UTF-8), as the window host hands on what the system's text input composed.
    void typeText(const std::string& text) { queueInput(TextInput{text}); }
    /// The wheel turned `delta` notches over a point (positive: away from the user).
    void wheel(double stageX, double stageY, int delta) { queueInput(WheelInput{stageX, stageY, delta}); }
    void windowChange(WindowInput::Change change) { queueInput(WindowInput{change}); }

    [[nodiscard]] ManualClock& clock() { return *_clock; }
    [[nodiscard]] ScriptedRandom& random() { return *_random; }
    [[nodiscard]] DeferredQueue& deferred() { return *_deferred; }

private:
    HeadlessHost(RenderFunction renderer, std::shared_ptr<ManualClock> clock, std::shared_ptr<ScriptedRandom> random,
                 std::shared_ptr<DeferredQueue> deferred);
    [[nodiscard]] std::int64_t nextFrameTime(double rate);

    std::shared_ptr<ManualClock> _clock;
    std::shared_ptr<ScriptedRandom> _random;
    std::shared_ptr<DeferredQueue> _deferred;
    double _lastRate = 30;
    // The run the clock follows: its rate, when it started and how many frames it had.
    double _runRate = 0;
    std::int64_t _runStart = 0;
    std::int64_t _runFrames = 0;
    std::int64_t _lastTime = 0;
};

} // namespace platform
