/*
 * Spreads gas over water by counting updates. Joining a tile poisons it and loads the countdown;
 * update() then deepens the terrain's tint step by step and, once past the limit, calls
 * spreadFrom() to put new leaks on the water beside it. Those repeat the cycle with the same
 * delay.
 */
#include "effects/WaterLeak.hpp"

#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileConstants.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/PoisonedTile.hpp"
#include "utils/GeneralUtils.hpp"

namespace zozizav {

WaterLeak::WaterLeak()
{
    type = EffectTypes::WATER_LEAK;
    canBuildOnTile = false;
    depth = Depths::EFFECTS;
}

void WaterLeak::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    if (auto home = tile(); home && !home->hasEffect(EffectTypes::POISONED_TILE)) {
        home->addEffect(EffectFactory::createFromType(EffectTypes::POISONED_TILE));
    }
    _countdown = delay;
}

void WaterLeak::update()
{
    EffectBase::update();
    // Lowered before the test, so a delay of 3 starts the tint on the third update, and 0 or 1 on
    // the first.
    --_countdown;
    if (_countdown > 0 || _spreadDone) {
        return;
    }
    _tintAmount += PoisonedTile::TINT_STEP;
    const auto home = tile();
    if (home && home->terrain) {
        GeneralUtils::setTint(*home->terrain, PoisonedTile::TINT_COLOUR, _tintAmount);
    }
    if (_tintAmount > PoisonedTile::TINT_LIMIT) {
        // Set even when there is no tile to spread from, so the spread is tried once and the tint
        // stops.
        _spreadDone = true;
        if (home) {
            spreadFrom(*home, delay);
        }
    }
}

void WaterLeak::spreadFrom(const Tile& home, int delay)
{
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (!grid) {
        return;
    }
    for (std::size_t side = 0; side < TileConstants::iDirections.size(); ++side) {
        const auto next = grid->getTileByIndex(home.tileI + TileConstants::iDirections[side],
                                               home.tileJ + TileConstants::jDirections[side]);
        // Skipping tiles that already hold a leak keeps two neighbours from passing the gas back
        // and forth without end.
        if (!next || !next->terrain || !TerrainSets::isIn(TerrainSets::WATER, next->terrain->type) ||
            next->hasEffect(EffectTypes::WATER_LEAK)) {
            continue;
        }
        auto leak = std::dynamic_pointer_cast<WaterLeak>(EffectFactory::createFromType(EffectTypes::WATER_LEAK));
        if (!leak) {
            continue;
        }
        // Has to precede addEffect(), because addedToStage() copies the delay into the countdown
        // and later changes would have no effect on it.
        leak->delay = delay;
        next->addEffect(leak);
    }
}

} // namespace zozizav
