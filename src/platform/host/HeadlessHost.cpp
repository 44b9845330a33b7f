/*
 * Runs a host without a window, on a clock that moves only when told to. Pointer and key calls
 * just queue input; step then advances the clock and runs a frame or, at rate 0, delivers the
 * input alone.
 */
#include "platform/host/HeadlessHost.hpp"

#include <cmath>

namespace platform {

HeadlessHost::HeadlessHost(RenderFunction renderer)
    : HeadlessHost(std::move(renderer), std::make_shared<ManualClock>(), std::make_shared<ScriptedRandom>(),
                   std::make_shared<DeferredQueue>())
{
}

// The base is built before the members, so it must copy the pointers; moving them there would
// leave the members null.
HeadlessHost::HeadlessHost(RenderFunction renderer, std::shared_ptr<ManualClock> clock,
                           std::shared_ptr<ScriptedRandom> random, std::shared_ptr<DeferredQueue> deferred)
    : Host(Services{clock, random, deferred}, std::move(renderer)),
      _clock(std::move(clock)),
      _random(std::move(random)),
      _deferred(std::move(deferred))
{
}

std::int64_t HeadlessHost::nextFrameTime(double rate)
{
    // A new run when the rate changes or someone moved the clock by hand.
    if (rate != _runRate || _clock->milliseconds() != _lastTime) {
        _runRate = rate;
        _runStart = _clock->milliseconds();
        _runFrames = 0;
    }
    ++_runFrames;
    // Counted from the start of the run so that rounding does not add up: at rate 30 from 0 the
    // times are 33, 66 and 100.
    _lastTime = _runStart + static_cast<std::int64_t>(std::floor(double(_runFrames) * 1000.0 / rate));
    return _lastTime;
}

void HeadlessHost::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Read anew for each step, since a frame may change it. At rate 0 the last positive rate
        // goes on spacing the clock.
        double rate = stage().frameRate();
        if (rate > 0) {
            _lastRate = rate;
        }
        _clock->set(nextFrameTime(_lastRate));
        if (rate > 0) {
            runFrame();
        } else {
            deliverInput();
        }
    }
}

void HeadlessHost::pointerDown(double stageX, double stageY, bool shift)
{
    queueInput(PointerInput{PointerInput::Action::Down, stageX, stageY, shift});
}

void HeadlessHost::pointerMove(double stageX, double stageY, bool shift)
{
    queueInput(PointerInput{PointerInput::Action::Move, stageX, stageY, shift});
}

void HeadlessHost::pointerUp(double stageX, double stageY, bool shift)
{
    queueInput(PointerInput{PointerInput::Action::Up, stageX, stageY, shift});
}

void HeadlessHost::click(double stageX, double stageY)
{
    // Both are queued together, with no frame in between.
    pointerDown(stageX, stageY);
    pointerUp(stageX, stageY);
}

void HeadlessHost::keyDown(unsigned keyCode, bool shift, bool repeat, unsigned charCode)
{
    queueInput(KeyInput{true, keyCode, charCode, shift, repeat});
}

void HeadlessHost::keyUp(unsigned keyCode, bool shift) { queueInput(KeyInput{false, keyCode, 0, shift, false}); }

} // namespace platform
