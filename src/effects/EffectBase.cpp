#include "effects/EffectBase.hpp"

#include "board/BoardMask.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"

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
    auto shape = BoardMask::make();
    if (!shape) {
        return;
    }
    if (_boardMask) {
        _boardMask->destroy();
    }
    _boardMask = shape;
    platform::DisplayObject::setMask(shape);
}

} // namespace zozizav
