/*
 * Sums host-clock milliseconds frame by frame, each unpaused frame adding the gap since _lastTick.
 * Paused frames and resumeFromPause move _lastTick forward without adding anything.
 */
#include "vantorgame/Ticker.hpp"

#include "platform/system/Services.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

Ticker& Ticker::instance()
{
    return *_instance.instance([] { return std::make_shared<Ticker>(Key{}); });
}

Ticker::Ticker(Key) { addEventListener(platform::Event::ENTER_FRAME, this, &Ticker::enterFrame); }

std::int64_t Ticker::now() { return platform::services().clock->milliseconds(); }

void Ticker::reset()
{
    _timePassed = 0;
    _lastTick = now();
}

void Ticker::resumeFromPause() { _lastTick = now(); }

void Ticker::enterFrame(platform::Event& /*event*/)
{
    // Without a root nothing is paused: the clock keeps counting.
    VantorGame* game = VantorGame::instanceIfAny();
    if (game && game->isPaused()) {
        // With _lastTick at 1000, a paused frame at 1500 and an unpaused one at 1520, only 20 is
        // added, not 520.
        _lastTick = now();
        return;
    }
    updateTimeElapsed();
}

void Ticker::updateTimeElapsed()
{
    std::int64_t time = now();
    _timePassed += time - _lastTick;
    _lastTick = time;
}

} // namespace zozizav
