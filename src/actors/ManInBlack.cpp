/*
 * Times the agent's stay on the play clock, then sends him along a path off the board, whose end
 * destroys him.
 */
#include "actors/ManInBlack.hpp"

#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "vantorgame/Ticker.hpp"

namespace zozizav {

ManInBlack::ManInBlack() { destroyOnCompletePath = true; }

void ManInBlack::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    // If the clock reads 5000 on arrival, he leaves at the first update at 8000 or later.
    _leaveAt = Ticker::instance().elapsed() + STAY;
    playAnimation(IDLE);
    setMask();
}

void ManInBlack::update()
{
    Actor::update();
    if (isDestroyed() || _leaving || Ticker::instance().elapsed() < _leaveAt) {
        return;
    }
    leave();
}

void ManInBlack::leave()
{
    // Set first so that later updates do not start the walk again.
    _leaving = true;
    auto points = wayOffBoard(target.lock().get());
    if (!points) {
        destroy();
        return;
    }
    playAnimation(WALK);
    setPath(std::move(*points));
}

void ManInBlack::destroy()
{
    target.reset();
    Actor::destroy();
}

} // namespace zozizav
