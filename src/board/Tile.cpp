/*
 * Keeps one board cell's pipe, terrain and effect slots in step, and answers what other code asks
 * of the cell. Changes run through setPipe and addEffect, which finish by having FlowController
 * refresh the chain-complete status. The queries read the same slot map, where a slot holding null
 * counts as empty. calculateThreat also looks past the cell, to the neighbours and animals of the
 * running screen's grid.
 */
#include "board/Tile.hpp"

#include "actors/Animal.hpp"
#include "board/FlowController.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/TileUtils.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/Depths.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectBase.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/system/Trace.hpp"
#include "settings/PlatformSettings.hpp"
#include "utils/GeneralUtils.hpp"

namespace zozizav {

namespace {
constexpr int THREAT_ITEM = 10;

bool terrainIn(const Tile& tile, const TerrainSets::Group& group)
{
    return tile.terrain && TerrainSets::isIn(group, tile.terrain->type);
}

// Goes through the whole animal list and compares cell indexes, skipping null entries.
// calculateThreat calls it for the tile and for each side neighbour, so an inner tile walks the
// list five times.
int cowsOn(const Tile& tile, const Grid& grid)
{
    int cows = 0;
    for (const auto& animal : grid.animals) {
        if (animal && animal->type == AnimalTypes::COW && animal->tileI == tile.tileI && animal->tileJ == tile.tileJ) {
            ++cows;
        }
    }
    return cows;
}

// Each kind has its own slot, so the result runs from 0 to 2.
int childrenOn(const Tile& tile)
{
    return int(tile.hasEffect(EffectTypes::CHILDREN_PLAYING)) +
           int(tile.hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE));
}
} // namespace

Tile::Tile() { setMouseChildren(false); }

std::int32_t Tile::depth() const { return Depths::TILES; }

double Tile::centerX() const { return x() + PlatformSettings::TILE_HALF_WIDTH; }

double Tile::centerY() const { return y() + PlatformSettings::TILE_HALF_WIDTH; }

void Tile::setPipe(const std::string& type, bool building)
{
    noise = 0;
    if (pipe) {
        pipe->setType(type);
        pipe->setFillType(FillTypes::NONE);
        pipe->setBuilding(building);
    }
    // Teardowns may empty slots or add effects to this tile: take the slots out first.
    auto ending = std::move(_effects);
    // A moved-from map is valid but its contents are unspecified; clearing it makes sure the slots
    // start empty before any teardown runs.
    _effects.clear();
    for (auto& [kind, effect] : ending) {
        if (effect) {
            effect->destroy();
        }
    }
    // Runs last, once the new type is set and the old effects are torn down, so the refresh does
    // not see the previous piece.
    FlowController::instance()->updateStatusForChainComplete();
}

void Tile::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds a reference for the whole teardown, so the tile outlives the release of other owners
    // until the base destroy returns. lock() gives null instead of throwing when no shared_ptr
    // owns the tile.
    auto keep = weak_from_this().lock();
    pipe.reset();
    terrain.reset();
    _effects.clear();
    GeneralUtils::smartDestroy(this);
    platform::Sprite::destroy();
}

void Tile::addEffect(const std::shared_ptr<EffectBase>& effect)
{
    if (!effect) {
        return;
    }
    auto self = std::static_pointer_cast<Tile>(platform::DisplayObject::self());
    const std::string kind = effect->type;
    if (hasEffect(kind)) {
        platform::trace("COMPLEX ISSUE: Effect is trying to stack but this isn't really supported: " + kind);
        // The tile is set before addChild because joining the screen starts the effect, and its
        // start-up may ask for its tile.
        effect->setTile(self);
        if (auto* screen = parent()) {
            screen->addChild(effect);
        }
        effect->destroy();
        return;
    }
    // The slot is filled before the effect joins the screen, so hasEffect already answers true for
    // this kind during the start-up.
    _effects[kind] = effect;
    effect->setTile(self);
    effect->setPosition(x() + effect->offsetX, y() + effect->offsetY);
    // Without a parent the effect still holds its slot but joins no screen here.
    if (auto* screen = parent()) {
        screen->addChild(effect);
    }
    FlowController::instance()->updateStatusForChainComplete();
}

bool Tile::hasEffect(const std::string& type) const
{
    const auto it = _effects.find(type);
    return it != _effects.end() && it->second;
}

std::shared_ptr<EffectBase> Tile::getEffect(const std::string& type) const
{
    const auto it = _effects.find(type);
    return it == _effects.end() ? nullptr : it->second;
}

void Tile::removeEffect(const std::string& type) { _effects.erase(type); }

void Tile::destroyEffectByType(const std::string& type)
{
    // This local reference keeps the effect alive through its own destroy(), even if the teardown
    // empties the slot.
    auto effect = getEffect(type);
    if (!effect) {
        return;
    }
    effect->destroy();
    // The teardown may have put a successor in the slot; only this effect leaves it.
    if (getEffect(type) == effect) {
        _effects.erase(type);
    }
}

// Returns a separate list that shares ownership, so a caller can destroy effects or change slots
// while walking it.
std::vector<std::shared_ptr<EffectBase>> Tile::effects() const
{
    std::vector<std::shared_ptr<EffectBase>> list;
    list.reserve(_effects.size());
    for (const auto& [kind, effect] : _effects) {
        if (effect) {
            list.push_back(effect);
        }
    }
    return list;
}

// Terrain, effects and pipe can each veto. Missing terrain, or terrain without a config, does not
// block, and neither does a broken pipe, even one that is filling or full.
bool Tile::canBuildOnTile() const
{
    if (terrain && terrain->config && !terrain->config->isBuildable) {
        return false;
    }
    for (const auto& [kind, effect] : _effects) {
        if (effect && !effect->canBuildOnTile) {
            return false;
        }
    }
    if (pipe && !pipe->isBroken && (pipe->isFilling() || pipe->isFull())) {
        return false;
    }
    return true;
}

bool Tile::isPoisoned() const { return hasEffect(EffectTypes::POISONED_TILE); }

// Counts items as whole numbers and weighs them once at the end. Children in one slot here, a cow
// on the left neighbour and one matching terrain on a corner make 3 items, so 30.
int Tile::calculateThreat() const
{
    int items = 0;
    if (terrainIn(*this, TerrainSets::THREATS_ON_TILE)) {
        ++items;
    }
    items += childrenOn(*this);
    // Stationary protesters count on the tile itself but not on its neighbours.
    for (const std::string* kind :
         {&EffectTypes::STATIONARY_PROTESTERS_30_SECONDS, &EffectTypes::STATIONARY_PROTESTERS_45_SECONDS,
          &EffectTypes::STATIONARY_PROTESTERS_60_SECONDS}) {
        items += int(hasEffect(*kind));
    }

    const IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (grid) {
        items += cowsOn(*this, *grid);
        for (const auto& side : TileUtils::getConnected(*this, grid->tiles)) {
            items += int(terrainIn(*side, TerrainSets::THREATS_NEXT_TO_TILE));
            items += childrenOn(*side);
            items += cowsOn(*side, *grid);
        }
        // Corners add terrain and children but no cows, and their terrain is matched against a
        // different group from that of the sides.
        for (const auto& corner : TileUtils::getConnectedDiagonals(*this, grid->tiles)) {
            items += int(terrainIn(*corner, TerrainSets::THREATS_NEAR_TILE));
            items += childrenOn(*corner);
        }
    }
    return items * THREAT_ITEM;
}

} // namespace zozizav
