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
    _leaving = true;
    const auto tile = target.lock();
    auto finder = PathFinder::instanceIfAny();
    std::optional<PathFinder::TilePath> way;
    if (tile && finder) {
        way = finder->pathToEdge(*tile, [](const Tile& t) { return TileUtils::isTraversableIgnoringPipes(t); });
    }
    if (!way || way->empty()) {
        destroy();
        return;
    }
    auto points = TileUtils::convertTilePathToPointPath(*way);
    points.push_back(TileUtils::findClosestEdge(*way->back()));
    playAnimation(WALK);
    setPath(std::move(points));
}

void ManInBlack::destroy()
{
    target.reset();
    Actor::destroy();
}

} // namespace zozizav
