/*
 * Draws a black rectangle over the board's tiles and puts it on the current play screen; tiles are
 * square, so the tile width serves for both sides.
 */
#include "board/BoardMask.hpp"

#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "platform/display/Shape.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"

namespace zozizav {

std::shared_ptr<platform::DisplayObject> BoardMask::make()
{
    IPlayScreen* screen = IPlayScreen::current();
    if (!screen) {
        return nullptr;
    }
    // The standard origin serves until a board exists; after that the board's own position counts,
    // so the mask fits a board that stands elsewhere.
    double left = PlatformSettings::GRID_X;
    double top = PlatformSettings::GRID_Y;
    if (auto grid = screen->getGrid()) {
        left = grid->x;
        top = grid->y;
    }
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000);
    shape->graphics().drawRect(left, top, GameConstants::GRID_TILES_WIDE * PlatformSettings::TILE_WIDTH,
                               GameConstants::GRID_TILES_HIGH * PlatformSettings::TILE_WIDTH);
    shape->graphics().endFill();
    screen->addToScreen(shape);
    return shape;
}

} // namespace zozizav
