#include "effects/EffectBase.hpp"

#include "board/IPlayScreen.hpp"
#include "board/Grid.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "platform/display/Shape.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"

namespace zozizav {

EffectBase::EffectBase() { depth = Depths::EFFECTS; }

void EffectBase::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    // Whoever ends an effect empties its slot; a newcomer that never took the
    // slot leaves the one already there alone.
    if (auto holder = tile(); holder && holder->getEffect(type).get() == this) {
        holder->removeEffect(type);
    }
    MovieSprite::destroy();
    if (_boardMask) {
        _boardMask->destroy();
        _boardMask.reset();
    }
    type.clear();
    _tile.reset();
}

void EffectBase::setMask()
{
    IPlayScreen* screen = IPlayScreen::current();
    if (!screen) {
        return;
    }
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
    if (_boardMask) {
        _boardMask->destroy();
    }
    _boardMask = shape;
    screen->addToScreen(shape);
    platform::DisplayObject::setMask(shape);
}

} // namespace zozizav
