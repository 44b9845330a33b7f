/*
 * Builds all the boards at once, parks each one outside the window on its entry side and chains
 * them from the highest level down to the first. Only the front board is started here; after that
 * the boards drive each other through next, and this state just waits for a pointer release. It
 * keeps a shared reference to every board, because the chain itself holds weak ones.
 */
#include "states/WinState.hpp"

#include "collections/EndCollection.hpp"
#include "collections/StartCollection.hpp"
#include "definitions/EndDefinition.hpp"
#include "definitions/StartDefinition.hpp"
#include "platform/display/Stage.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/LevelSelect.hpp"
#include "states/WinScreenLevel.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

void WinState::create()
{
    const double tile = PlatformSettings::TILE_WIDTH;
    const double w = GameConstants::GRID_TILES_WIDE * tile;
    const double h = GameConstants::GRID_TILES_HIGH * tile;
    const double left = PlatformSettings::HALF_WIDTH - w / 2;
    const double top = PlatformSettings::HALF_HEIGHT - h / 2;
    const double gap = ENTRY_GAP * AnimationCollection::globalScale;

    _window = std::make_shared<platform::Sprite>();
    _window->graphics().beginFill(0x000000, 1);
    _window->graphics().drawRect(left, top, w, h);
    _window->graphics().endFill();
    addChild(_window);
    _holder = std::make_shared<platform::Sprite>();
    // One sprite serves twice: as the black backdrop behind the boards and as the mask that hides
    // whatever lies outside the board area.
    _holder->setMask(_window);
    addChild(_holder);

    const auto& levels = LoadedLevels::getLevels();
    std::shared_ptr<WinScreenLevel> previous;
    // Three levels give boards 2, 1, 0, with 2 leading to 1 and 1 to 0. Board 0 gets no next,
    // which is what brings on the final animation.
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
        const auto& level = levels[static_cast<std::size_t>(i)];
        auto board = std::make_shared<WinScreenLevel>();
        board->levelIndex = i;
        auto start = StartCollection::getDefinition(level->startType);
        auto end = EndCollection::getDefinition(level->endType);
        if (!start || !end) {
            // The board still slides, in from the right and out to the left.
            platform::trace("WIN SCREEN: level " + level->name + " has an unknown start or end kind");
        }
        board->startDirection = start ? start->startDirection : -1;
        board->endDirection = end ? end->exitDirection : -1;
        const platform::Point side = WinScreenLevel::entrySide(board->endDirection);
        // The extra gap puts a space between two boards in motion. The outgoing board travels only
        // its own size, so the space closes as they arrive.
        board->setPosition(left + (w + gap) * side.x, top + (h + gap) * side.y);
        if (previous) {
            previous->next = board;
        }
        _holder->addChild(board);
        _boards.push_back(board);
        previous = board;
    }
    // With no levels there is just the black window, and a release still leaves it.
    if (!_boards.empty()) {
        _boards.front()->loadImage();
        _boards.front()->slideIn();
    }
    // Listening on the stage makes a release anywhere count, not just one over the boards.
    stage()->addEventListener(platform::MouseEvent::MOUSE_UP, this, &WinState::mouseUp);
    _listensForRelease = true;
}

void WinState::mouseUp(platform::MouseEvent& /*event*/)
{
    // A reading of exactly 3000 is still ignored.
    if (Ticker::instance().elapsed() > RELEASE_GUARD) {
        game->changeState<LevelSelect>();
    }
}

void WinState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (_listensForRelease) {
        if (platform::Stage* stage = this->stage()) {
            stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &WinState::mouseUp);
        }
        _listensForRelease = false;
    }
    BasicState::destroy();
    for (const auto& board : _boards) {
        // Boards that already destroyed themselves after sliding out return at once.
        board->destroy();
    }
    _boards.clear();
    _holder.reset();
    _window.reset();
    GeneralUtils::smartDestroy(this);
}

} // namespace zozizav
