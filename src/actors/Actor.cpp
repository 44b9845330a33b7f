/*
 * Walks an animated sprite along a queue of points and looks after its board mask and teardown.
 * setPath takes the front of the queue as the target; update steps the clip and then lets walk use
 * up one step, fetching further points as they are reached, until completePath ends the walk. The
 * flag, the target and the queue belong together: setPath sets the flag only with a target in
 * place, and walk reads the target unchecked.
 */
#include "actors/Actor.hpp"

#include "board/BoardMask.hpp"
#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/Depths.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"

#include <cmath>

namespace zozizav {

namespace {
constexpr double DEFAULT_SPEED = 3;
}

Actor::Actor() : moveSpeed(DEFAULT_SPEED * AnimationCollection::globalScale)
{
    depth = Depths::ACTORS;
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Actor::setPath(std::vector<platform::Point> points)
{
    _path.assign(points.begin(), points.end());
    if (_path.empty()) {
        _pathing = false;
        _currentPathPoint.reset();
        return;
    }
    _currentPathPoint = _path.front();
    _path.pop_front();
    _pathing = true;
}

void Actor::update()
{
    MovieSprite::update();
    // The clip's own step may have destroyed the actor, which must then not walk.
    if (isDestroyed()) {
        return;
    }
    const VantorGame* game = VantorGame::instanceIfAny();
    if ((game && game->isPaused()) || !_pathing || !_currentPathPoint) {
        return;
    }
    walk();
}

void Actor::walk()
{
    double step = moveSpeed;
    // Each pass either reaches a point (and goes on with the rest of the step) or
    // moves towards one and stops, so the loop ends; a point where the actor already
    // stands is passed without a division.
    for (;;) {
        const platform::Point target = *_currentPathPoint;
        const double dx = target.x - x();
        const double dy = target.y - y();
        const double d = std::hypot(dx, dy);
        // With a step of 3 and a point 2 away, the actor lands on it and spends the remaining 1
        // towards the next point. At exactly 3 it moves onto the point below and passes it on the
        // next update.
        if (d < step || d == 0) {
            setPosition(target.x, target.y);
            if (_path.empty()) {
                completePath();
                // Leaves at once, as completePath may have destroyed the actor.
                return;
            }
            _currentPathPoint = _path.front();
            _path.pop_front();
            step -= d;
            continue;
        }
        setPosition(x() + dx / d * step, y() + dy / d * step);
        return;
    }
}

void Actor::completePath()
{
    _pathing = false;
    if (destroyOnCompletePath) {
        destroy();
    }
}

std::optional<std::vector<platform::Point>> Actor::wayOffBoard(const Tile* tile, double dx, double dy)
{
    auto finder = PathFinder::instanceIfAny();
    if (!tile || !finder) {
        return std::nullopt;
    }
    const auto way =
        finder->pathToEdge(*tile, [](const Tile& t) { return TileUtils::isTraversableIgnoringPipes(t); });
    if (!way || way->empty()) {
        return std::nullopt;
    }
    auto points = TileUtils::convertTilePathToPointPath(*way, dx, dy);
    platform::Point exit = TileUtils::findClosestEdge(*way->back());
    points.push_back({exit.x + dx, exit.y + dy});
    return points;
}

void Actor::standOnFeet()
{
    if (!_config) {
        return;
    }
    // A frame of 40 x 60 is shifted by (-20, -60).
    const double dx = -_config->frameWidth * 0.5;
    const double dy = -_config->frameHeight;
    if (_movieClip) {
        _movieClip->setPosition(_config->offsetX + dx, _config->offsetY + dy);
    } else if (_bitmap) {
        _bitmap->setPosition(dx, dy);
    }
}

void Actor::setMask()
{
    auto shape = BoardMask::make();
    // Returning here keeps an earlier mask in place.
    if (!shape) {
        return;
    }
    if (_boardMask) {
        _boardMask->destroy();
    }
    _boardMask = shape;
    platform::DisplayObject::setMask(shape);
}

void Actor::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds a reference so that the object outlives this function even if teardown drops the last
    // other owner.
    auto keep = weak_from_this().lock();
    if (_boardMask) {
        _boardMask->destroy();
        _boardMask.reset();
    }
    _path.clear();
    _currentPathPoint.reset();
    _pathing = false;
    MovieSprite::destroy();
}

} // namespace zozizav
