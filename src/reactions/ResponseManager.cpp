/*
 * Each board event ends in raiseThreat, which puts the farmer's threat up by one and hands the
 * tile to respondToThreatLevel; that compares the new threat with the board's lists and calls the
 * matching responses. A response either hangs an effect on a tile (fine, injunction, protesters)
 * or builds a bomber or vandal, sets its target and passes it to sendWalker for its route in. The
 * board is held weakly, so methods that need it lock it first and return or skip that part when it
 * has gone. raiseThreat and respondToThreatLevel do not test the end-of-round lock themselves; the
 * methods around them do.
 */
#include "reactions/ResponseManager.hpp"

#include "actors/Animal.hpp"
#include "actors/Bomber.hpp"
#include "actors/CrackBomber.hpp"
#include "actors/FailedBomber.hpp"
#include "actors/GraffitiBomber.hpp"
#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "constants/TerrainTypes.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectFactory.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/system/Trace.hpp"
#include "reactions/Boss.hpp"
#include "reactions/Farmer.hpp"
#include "reactions/SpeechManager.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "utils/ArrayUtils.hpp"

#include <algorithm>
#include <set>

namespace zozizav {

namespace {

bool isOneOf(const std::string& kind, const std::vector<std::string>& kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A tile without a terrain object reads as NONE, so callers can compare kinds without a null test.
std::string terrainOf(const Tile& tile) { return tile.terrain ? tile.terrain->type : TerrainTypes::NONE; }

void farmerSays(const std::string& id) { SpeechManager::instance()->sayById(id, Farmer::instance()); }
void bossSays(const std::string& id) { SpeechManager::instance()->sayById(id, Boss::instance()); }

} // namespace

// Steps of one matter because the lists match by equality: a jump from 4 to 6 would pass over a
// response listed for 5. Call it once for each offence, after testing the end-of-round lock.
void ResponseManager::raiseThreat(Tile* tile)
{
    auto farmer = Farmer::instance();
    farmer->setThreat(farmer->threat() + 1);
    respondToThreatLevel(tile);
}

void ResponseManager::respondToThreatLevel(Tile* tile)
{
    // The lock is held to the end of the method, which keeps the board alive while the reference
    // to its threat lists is in use.
    const auto board = grid.lock();
    // Before the director has its board (animals dying while the level is built) no list fires.
    if (!board) {
        return;
    }
    const int threat = Farmer::instance()->threat();
    const ThreatLists& lists = board->threats;
    // Runs the response once for every entry equal to the threat, so a repeated entry repeats the
    // response: with {3, 5, 5} a threat of 5 fires twice, 4 fires nothing, and an empty list never
    // fires.
    const auto each = [&](const ThreatLists::List& list, const auto& respond) {
        for (const std::int32_t level : list) {
            if (level == threat) {
                respond();
            }
        }
    };
    // Graffiti, injunctions and fines need the tile of the offence and are skipped when there is
    // none; the responses between find a place for themselves.
    if (tile) {
        each(lists.farmerThreatForGraffiti, [&] { graffitiTile(*tile); });
    }
    each(lists.farmerThreatForFailedBomber, [&] { failBombOnRandomTile(); });
    each(lists.farmerThreatForCrackBomber, [&] { crackPipeOnRandomTile(); });
    each(lists.treesForTreeHugger, [&] { spawnTreeHugger(); });
    each(lists.farmerThreatForRandomTargetProtester, [&] { spawnSingleProtester(); });
    each(lists.farmerThreatForProtester, [&] { spawnDoubleProtester(); });
    if (tile) {
        each(lists.farmerThreatForInunction, [&] { injunction(*tile); });
        each(lists.farmerThreatForFine, [&] { fine(*tile); });
    }
}

void ResponseManager::pipeBuilt(Tile& tile)
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    const auto board = grid.lock();
    // Taken as a copy before anything changes the terrain, so the tests below still see what stood
    // here when the pipe was built.
    const std::string kind = terrainOf(tile);
    if (isOneOf(kind, TerrainSets::TREES)) {
        raiseThreat(&tile);
    }
    if (isOneOf(kind, TerrainSets::TREES) || isOneOf(kind, TerrainSets::BUSHES)) {
        PipeSounds::instance().play("treeCrushed");
    }
    if (isOneOf(kind, TerrainSets::ROADS)) {
        bossSays("pipeOnRoad");
    }
    if (kind == TerrainTypes::CORN) {
        // The tile's offences add up, each with its own pass through the lists. Corn next to a
        // barn, starting from a threat of 2, answers level 3 here and level 4 in the barn rule
        // below.
        raiseThreat(&tile);
        farmerSays("pipeOnWheat");
        tile.terrain->setType(TerrainTypes::NONE);
    }
    if (board) {
        const auto near = [&](const std::vector<std::string>& kinds) {
            return TileUtils::checkNeighboursForTerrainType(tile, kinds, board->tiles, true);
        };
        if (near({TerrainTypes::BARN1, TerrainTypes::BARN2, TerrainTypes::SILO, TerrainTypes::STORE})) {
            farmerSays("pipeNearBarn");
            raiseThreat(&tile);
        }
        // STORE is in this list and in the one above, so a pipe beside a store gets the barn lines
        // and the threat as well as the house lines and the fine. The fine here is given directly,
        // whatever the threat is.
        if (near({TerrainTypes::HOUSE, TerrainTypes::BUNGALOW, TerrainTypes::SPLIT_LEVEL_HOUSE,
                  TerrainTypes::STORE})) {
            farmerSays("pipeNearHouseFarmer");
            bossSays("pipeNearHouseBoss");
            fine(tile);
        }
        if (near({TerrainTypes::CHURCH})) {
            farmerSays("pipeNearChurchFarmer");
            bossSays("pipeNearChurchBoss");
            fine(tile);
        }
    }
    if (board) {
        // A new set for each pipe built, so tiles checked for an earlier pipe are looked at again.
        std::set<const Tile*> visited;
        childrenCheck(tile, visited);
    }
    // Clears any other terrain too, such as trees, bushes or road; corn has already been cleared
    // above.
    if (tile.terrain) {
        tile.terrain->setType(TerrainTypes::NONE);
    }
    if (board) {
        // Hands over the chain as it is with the new pipe in place; explodePipeline later takes
        // its target from the flow controller's copy.
        FlowController::instance()->setChain(board->getChain());
    }
}

// Needs no board of its own: without one the sound, the line and the threat still happen, and
// respondToThreatLevel stops before the lists.
void ResponseManager::animalDied(Tile& tile, const Animal& animal)
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    // A pipe object of type NONE counts as no pipe, so the squish is heard only where a pipe
    // really lies.
    if (tile.pipe && tile.pipe->type != PipeTypes::NONE) {
        PipeSounds::instance().play("animalSquished");
    }
    // A dying cow speaks for itself.
    if (animal.type != "cow") {
        farmerSays("animalDead");
    }
    raiseThreat(&tile);
}

// The way in for offences found elsewhere. It adds the end-of-round test that raiseThreat lacks,
// and a null tile passes through to skip the responses tied to a tile.
void ResponseManager::incrementFarmerThreat(Tile* tile)
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    raiseThreat(tile);
}

// Reached from the threat lists and straight from pipeBuilt, so one pipe can bring more than one
// fine. When the factory makes no effect the tile stays as it was.
void ResponseManager::fine(Tile& tile)
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    if (auto effect = EffectFactory::createFromType(EffectTypes::FINE)) {
        tile.addEffect(effect);
    }
}

void ResponseManager::injunction(Tile& tile)
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    if (auto effect = EffectFactory::createFromType(EffectTypes::INJUNCTION)) {
        tile.addEffect(effect);
    }
}

void ResponseManager::spawnTreeHugger() { spawnProtesters(EffectTypes::PROTESTERS_10_SECONDS); }
void ResponseManager::spawnSingleProtester() { spawnProtesters(EffectTypes::PROTESTERS_20_SECONDS); }
void ResponseManager::spawnDoubleProtester() { spawnProtesters(EffectTypes::PROTESTERS_30_SECONDS); }

// Puts one protester effect of the given kind beside the end of the pipeline. The connected tiles
// are tried in random order and the first that is free of pipe and can be built on takes it; if
// none qualifies, nobody appears.
void ResponseManager::spawnProtesters(const std::string& kind)
{
    const auto board = grid.lock();
    if (GameSettings::gameLockedforEndOfRound || !board) {
        return;
    }
    const auto chain = board->getChain();
    // Before any pipe is in the chain, the start tile stands in for its end.
    const std::shared_ptr<Tile> last = chain.empty() ? board->startTile : chain.back();
    if (!last) {
        return;
    }
    for (const auto& side : ArrayUtils::randomize(TileUtils::getConnected(*last, board->tiles))) {
        const bool piped = side->pipe && side->pipe->type != PipeTypes::NONE;
        if (!piped && side->canBuildOnTile()) {
            if (auto effect = EffectFactory::createFromType(kind)) {
                side->addEffect(effect);
            }
            // Ends the search at the first suitable tile even if the factory made no effect, so at
            // most one tile is given protesters.
            return;
        }
    }
}

// Looks for children on the tiles connected to this one. A tile with the pair's own effect reacts
// at once; a tile with only the second half sends the check on from there, since the pair's effect
// sits on a neighbour of that half.
void ResponseManager::childrenCheck(Tile& from, std::set<const Tile*>& visited)
{
    const auto board = grid.lock();
    // Each tile is checked once: two pairs whose right halves touch would otherwise
    // send the check back and forth for ever.
    if (!board || !visited.insert(&from).second) {
        return;
    }
    for (const auto& side : TileUtils::getConnected(from, board->tiles)) {
        if (auto pair = std::dynamic_pointer_cast<ChildrenPlayingEffect>(side->getEffect(EffectTypes::CHILDREN_PLAYING))) {
            auto keep = pair;
            pair->reactToPipes();
            // Raised once for each pair found, so two pairs beside one pipe add two. After a step
            // through a second half, the tile passed on is that half and not the one with the new
            // pipe.
            raiseThreat(&from);
            farmerSays("pipeNearKids");
        } else if (side->hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE)) {
            childrenCheck(*side, visited);
        }
    }
}

std::shared_ptr<Tile> ResponseManager::soundPipeAtOrBeside(const std::shared_ptr<Tile>& tile) const
{
    const auto board = grid.lock();
    if (!tile || !board) {
        return nullptr;
    }
    // Only a broken pipe sends the search to the neighbours; a tile without a pipe object comes
    // back as it is.
    if (!tile->pipe || !tile->pipe->isBroken) {
        return tile;
    }
    for (const auto& side : TileUtils::getConnected(*tile, board->tiles)) {
        if (side->pipe && side->pipe->type != PipeTypes::NONE && !side->pipe->isBroken) {
            return side;
        }
    }
    return nullptr;
}

// Set the walker's target before calling, as this method may put it on the screen. The route is
// asked of the path finder, from the board's edge over traversable tiles; the operation name is
// used only in the trace.
void ResponseManager::sendWalker(const std::shared_ptr<Actor>& walker, const Tile& target, const std::string& operation)
{
    const auto board = grid.lock();
    auto finder = PathFinder::instanceIfAny();
    std::optional<PathFinder::TilePath> way;
    if (finder) {
        way = finder->pathFromEdge(target, [](const Tile& t) { return TileUtils::isTraversable(t); });
    }
    PathFinder::TilePath tiles;
    // With no finder, no route or an empty one, the route shrinks to the target tile alone, and
    // the walker goes to it straight from the edge whatever lies between.
    if (way && !way->empty()) {
        tiles = std::move(*way);
    } else {
        platform::trace(operation + " no path, jumping to target");
        if (board) {
            tiles.push_back(board->getTileByIndex(target.tileI, target.tileJ));
        }
    }
    // Without a route or a board there is nowhere to start from, so the walker is never shown.
    if (tiles.empty() || !tiles.front()) {
        return;
    }
    const double half = PlatformSettings::TILE_HALF_WIDTH;
    auto points = TileUtils::convertTilePathToPointPath(tiles, half, half);
    // The entry point gets the same half-tile shift as the route's points, and it must be both the
    // first point and the starting position so that the walk begins without a jump.
    platform::Point entry = TileUtils::findClosestEdge(*tiles.front());
    entry.x += half;
    entry.y += half;
    points.insert(points.begin(), entry);
    walker->setPosition(entry.x, entry.y);
    walker->setPath(std::move(points));
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->addToScreen(walker);
    }
}

void ResponseManager::crackPipeOnRandomTile()
{
    const auto board = grid.lock();
    if (GameSettings::gameLockedforEndOfRound || !board) {
        return;
    }
    if (auto tile = board->getRandomTileWithPipe()) {
        crackPipeOnTile(tile);
    }
}

void ResponseManager::crackPipeOnTile(const std::shared_ptr<Tile>& tile)
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    // Tested before the target is looked for, so while a crack bomber is about the call brings
    // protesters even if the tile has no sound pipe near it.
    if (CrackBomber::instances > 0) {
        spawnSingleProtester();
        return;
    }
    const auto target = soundPipeAtOrBeside(tile);
    if (!target) {
        return;
    }
    auto bomber = std::make_shared<CrackBomber>();
    bomber->target = target;
    sendWalker(bomber, *target, "crackPipeOnTile()");
}

void ResponseManager::failBombOnRandomTile()
{
    const auto board = grid.lock();
    if (GameSettings::gameLockedforEndOfRound || !board) {
        return;
    }
    // Picked before the count is tested: on a board with no piped tile nothing happens at all, not
    // even the protesters that replace a second bomber.
    const auto picked = board->getRandomTileWithPipe();
    if (!picked) {
        return;
    }
    if (FailedBomber::instances > 0) {
        spawnSingleProtester();
        return;
    }
    const auto target = soundPipeAtOrBeside(picked);
    if (!target) {
        return;
    }
    auto bomber = std::make_shared<FailedBomber>();
    bomber->target = target;
    sendWalker(bomber, *target, "failBombOnRandomTile()");
}

void ResponseManager::graffitiTile(Tile& tile)
{
    const auto board = grid.lock();
    if (GameSettings::gameLockedforEndOfRound || !board) {
        return;
    }
    const auto piped = [](const Tile& t) { return t.pipe && t.pipe->type != PipeTypes::NONE; };
    std::shared_ptr<Tile> target;
    if (piped(tile)) {
        // The bomber keeps a shared pointer and the method has only a reference, so the same tile
        // is fetched from the board by its indices.
        target = board->getTileByIndex(tile.tileI, tile.tileJ);
    } else {
        for (const auto& side : TileUtils::getConnected(tile, board->tiles)) {
            if (piped(*side)) {
                target = side;
                break;
            }
        }
    }
    if (!target) {
        return;
    }
    auto vandal = std::make_shared<GraffitiBomber>();
    vandal->target = target;
    sendWalker(vandal, *target, "graffitiTile()");
}

// Takes its target from the flow controller's chain, not from the board, and does not create a
// controller just to ask. With an empty chain there is no last tile, so no bomber is sent.
void ResponseManager::explodePipeline()
{
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    auto flow = FlowController::instanceIfAny();
    if (!flow || flow->getChain().empty()) {
        return;
    }
    const auto target = flow->getChain().back();
    auto bomber = std::make_shared<Bomber>();
    bomber->target = target;
    sendWalker(bomber, *target, "explodePipeline()");
}

void ResponseManager::destroy()
{
    grid.reset();
    // Comes last, because letting go of the instance may end this object's life and no member may
    // be touched after that.
    _instance.release(this);
}

} // namespace zozizav
