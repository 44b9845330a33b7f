#include "play/GameState.hpp"

#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "constants/Depths.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <stdexcept>

namespace zozizav {

detail::FreshLayerCounts::FreshLayerCounts() { Depths::initCounts(); }

GameState::GameState() = default;

GameState* GameState::current()
{
    VantorGame* root = VantorGame::instanceIfAny();
    if (!root) {
        return nullptr;
    }
    return dynamic_cast<GameState*>(root->getState().get());
}

// The board is made on request (makeBoard); nothing else of a level is built here.
void GameState::create() {}

std::shared_ptr<Grid> GameState::makeBoard()
{
    if (_grid) {
        throw std::logic_error("GameState.makeBoard: the level's board exists already");
    }
    _grid = std::make_shared<Grid>();
    _grid->x = PlatformSettings::GRID_X;
    _grid->y = PlatformSettings::GRID_Y;
    _grid->useAsStage = this;
    _grid->init(GameConstants::GRID_TILES_WIDE, GameConstants::GRID_TILES_HIGH);
    return _grid;
}

std::shared_ptr<platform::DisplayObject> GameState::addChild(std::shared_ptr<platform::DisplayObject> child)
{
    if (!child) {
        throw std::logic_error("GameState.addChild: null child");
    }
    if (child->parent() == this) {
        removeChild(child.get());
    }
    const std::int32_t index = Depths::getDepthForObject(*child);
    if (index < 0 || isDestroyed()) {
        return BasicState::addChild(std::move(child));
    }
    // Counted before it goes in: its start-up may add further children, whose
    // places must already allow for this one.
    Depths::countInstance(*child);
    return BasicState::addChildAt(std::move(child), std::min(index, numChildren()));
}

std::shared_ptr<platform::DisplayObject> GameState::removeChild(platform::DisplayObject* child)
{
    // Every removal goes through removeChildAt, which keeps the counts.
    const int index = getChildIndex(child);
    if (index < 0) {
        return BasicState::removeChild(child);
    }
    return removeChildAt(index);
}

std::shared_ptr<platform::DisplayObject> GameState::removeChildAt(int index)
{
    if (index >= 0 && index < numChildren()) {
        Depths::uncountInstance(*getChildAt(index));
    }
    return BasicState::removeChildAt(index);
}

void GameState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    const auto others = children();
    BasicState::destroy();
    if (_grid) {
        _grid->destroy();
    }
    FlowController::instance()->destroy();
    DumpTruck::instance()->destroy();
    for (const auto& child : others) {
        child->destroy();
    }
    _grid.reset();
}

} // namespace zozizav
