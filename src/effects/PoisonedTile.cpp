/*
 * Deepens a tint on the tile's ground with each update until it passes a limit, and takes it off
 * when destroyed.
 */
#include "effects/PoisonedTile.hpp"

#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "utils/GeneralUtils.hpp"

namespace zozizav {

PoisonedTile::PoisonedTile()
{
    type = EffectTypes::POISONED_TILE;
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
}

void PoisonedTile::update()
{
    EffectBase::update();
    // Tested before the step, so the tint ends one step past the limit: eleven updates bring it to
    // about 0.55, and then it is left alone.
    if (_tintAmount > TINT_LIMIT) {
        return;
    }
    _tintAmount += TINT_STEP;
    if (auto home = tile(); home && home->terrain) {
        GeneralUtils::setTint(*home->terrain, TINT_COLOUR, _tintAmount);
    }
}

void PoisonedTile::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (auto home = tile(); home && home->terrain) {
        GeneralUtils::removeTint(*home->terrain);
    }
    EffectBase::destroy();
}

} // namespace zozizav
