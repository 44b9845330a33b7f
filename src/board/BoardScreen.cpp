/*
 * Keeps the counts in _layers in step with the screen's children, because the place of a new child
 * is worked out from them. Adding counts a layered child before inserting it, and removal goes
 * through removeChildAt(), which uncounts it first. The screen becomes the current one when
 * constructed and stops being it in destroy() or the destructor.
 */
#include "board/BoardScreen.hpp"

#include "board/Grid.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/Scopes.hpp"

#include <algorithm>
#include <stdexcept>

namespace zozizav {

BoardScreen::BoardScreen() { becomeCurrent(); }

BoardScreen::~BoardScreen() { stopBeingCurrent(); }

std::shared_ptr<Grid> BoardScreen::makeBoard()
{
    if (_grid) {
        throw std::logic_error("BoardScreen.makeBoard: the level's board exists already");
    }
    // Stored before init(), so getGrid() already answers with this board while its tiles are being
    // made.
    _grid = std::make_shared<Grid>();
    _grid->x = PlatformSettings::GRID_X;
    _grid->y = PlatformSettings::GRID_Y;
    _grid->useAsStage = this;
    _grid->init(GameConstants::GRID_TILES_WIDE, GameConstants::GRID_TILES_HIGH);
    return _grid;
}

std::shared_ptr<platform::DisplayObject> BoardScreen::addChild(std::shared_ptr<platform::DisplayObject> child)
{
    if (!child) {
        throw std::logic_error("BoardScreen.addChild: null child");
    }
    // Taken off before the index is asked for, since its old count would shift the place and it
    // would be counted twice.
    if (child->parent() == this) {
        removeChild(child.get());
    }
    const std::int32_t index = _layers.getDepthForObject(*child);
    if (index < 0 || isDestroyed()) {
        return BasicState::addChild(std::move(child));
    }
    // Counted before it goes in: its start-up may add further children, whose
    // places must already allow for this one.
    _layers.countInstance(*child);
    return BasicState::addChildAt(std::move(child), std::min(index, numChildren()));
}

std::shared_ptr<platform::DisplayObject> BoardScreen::removeChild(platform::DisplayObject* child)
{
    // Every removal goes through removeChildAt, which keeps the counts.
    const int index = getChildIndex(child);
    if (index < 0) {
        return BasicState::removeChild(child);
    }
    return removeChildAt(index);
}

std::shared_ptr<platform::DisplayObject> BoardScreen::removeChildAt(int index)
{
    if (index >= 0 && index < numChildren()) {
        _layers.uncountInstance(*getChildAt(index));
    }
    return BasicState::removeChildAt(index);
}

void BoardScreen::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Held so that the teardown cannot free this screen while its members are still in use; the
    // children are copied because the list may shrink as they go.
    auto keep = weak_from_this().lock();
    const auto others = children();
    BasicState::destroy();
    if (_grid) {
        _grid->destroy();
    }
    Scopes::end(Scope::Level);
    for (const auto& child : others) {
        child->destroy();
    }
    _grid.reset();
    _layers.initCounts();
    stopBeingCurrent();
}

} // namespace zozizav
