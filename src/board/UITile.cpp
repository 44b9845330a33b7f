/*
 * Moves a panel slot along a straight slide and makes its piece and blueprint follow. slideIn and
 * slideQueue set the path and the step counter, and each call to update then advances one step.
 * The followers are placed and stepped even when no slide is running.
 */
#include "board/UITile.hpp"

#include "board/Pipe.hpp"
#include "collections/PipeCollection.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/MovieSprite.hpp"

namespace zozizav {

UITile::UITile()
{
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, PlatformSettings::TILE_WIDTH, PlatformSettings::TILE_WIDTH);
    graphics().endFill();
}

// The build flag is ignored, so a panel piece never starts a build from here. Without a blueprint
// the piece's visibility is left alone.
void UITile::setPipe(const std::string& type, bool /*building*/)
{
    Tile::setPipe(type, false);
    if (!bluePrintPipe) {
        return;
    }
    if (pipe) {
        pipe->setVisible(false);
    }
    const auto definition = PipeCollection::getDefinition(type);
    bluePrintPipe->playAnimation(definition ? definition->bluePrintAsset : std::string());
}

// Copies idlePosition as the goal, so it must be set beforehand; changing it later does not
// redirect a running slide. The tile itself moves at the next update.
void UITile::startSlide(Animation mode, platform::Point from)
{
    _animationMode = mode;
    _counter = COUNTER;
    _start = from;
    _end = idlePosition;
}

void UITile::slideIn()
{
    startSlide(Animation::SlideIn, {idlePosition.x, idlePosition.y - PlatformSettings::TILE_WIDTH});
}

void UITile::slideQueue()
{
    startSlide(Animation::SlideInQueue, {idlePosition.x - PlatformSettings::TILE_WIDTH, idlePosition.y});
}

void UITile::update()
{
    --_counter;
    bool ends = false;
    if (_counter <= 0) {
        // Held at 0 so that t cannot pass 1 and idle steps do not count ever further down.
        _counter = 0;
        ends = true;
    }
    if (_animationMode != Animation::Idle) {
        // The counter has already dropped, so from 10 the first step gives t = 1 - 9/10 = 0.1 and
        // the tenth gives 1, exactly on the goal. The mode turns Idle only after that last
        // placement.
        const double t = 1 - double(_counter) / COUNTER;
        setPosition(_start.x + (_end.x - _start.x) * t, _start.y + (_end.y - _start.y) * t);
    }
    if (ends) {
        _animationMode = Animation::Idle;
    }
    // Comes after the move, so the followers take this step's position and do not trail by one.
    for (MovieSprite* follower : {static_cast<MovieSprite*>(pipe.get()), bluePrintPipe.get()}) {
        if (follower) {
            follower->setPosition(x(), y());
            follower->setScaleX(scaleX());
            follower->setScaleY(scaleY());
            follower->update();
        }
    }
}

void UITile::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (bluePrintPipe) {
        bluePrintPipe->destroy();
        bluePrintPipe.reset();
    }
    graphics().clear();
    Tile::destroy();
}

} // namespace zozizav
