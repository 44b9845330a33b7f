/*
 * Runs an animal's life on the board: following the tile under it, reacting to noise there,
 * fleeing and dying. Noise comes in through reactToTileNoiseOnCurrentTile(), which acts at once or
 * starts an agitated clip whose last frame update() waits for. Flight uses either _target, which
 * update() steps towards itself, or a path given to Actor, whose end destroys the animal. Grid and
 * tile are held weakly, so each use locks them and allows for null.
 */
#include "actors/Animal.hpp"

#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "collections/AnimalCollection.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/Depths.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/system/Trace.hpp"
#include "settings/GameSettings.hpp"
#include "utils/ArrayUtils.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

#include <cmath>

namespace zozizav {

namespace {

// A tile can hold a pipe object of type NONE, so a non-null pointer alone does not mean there is a
// pipe.
bool hasPipe(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }

bool isWater(const Tile& tile) { return tile.terrain && TerrainSets::isIn(TerrainSets::WATER, tile.terrain->type); }

} // namespace

Animal::Animal() { depth = Depths::ANIMALS; }

void Animal::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    if (IPlayScreen* screen = IPlayScreen::current()) {
        _grid = screen->getGrid();
    }
    _animalConfig = AnimalCollection::getDefinition(type);
    if (_animalConfig) {
        playAnimation(_animalConfig->idleAnimation);
        setFrame(MathUtils::random(maxFrame()));
        alignClip(MovieSpriteAlignment::CENTER);
    }
    // Comes last because it can already kill an animal placed on a pipe or poison, and die() needs
    // the config for its dead clip.
    updateGridPosition();
}

void Animal::update()
{
    Actor::update();
    // The base step may end the path and so destroy the animal, which also drops the config used
    // below.
    if (isDestroyed() || !_animalConfig || !_isAlive) {
        return;
    }
    if (_agitation == Agitation::First) {
        if (atLastFrame()) {
            // Cleared before the reaction: runOffTile() may set Second for a cornered animal, and
            // a later reset would wipe that out.
            _agitation = Agitation::None;
            const auto tile = getCurrentTile();
            if (_animalConfig->dieFromNoise) {
                die();
            } else if (!tile || !runOffTile(*tile)) {
                // Already on its way (or off the board): it goes on as it was.
                playCentred(_target || _pathing ? _animalConfig->walkingAnimation : _animalConfig->idleAnimation);
            }
        }
        return;
    }
    // Second is set when no neighbour could be walked to, so the end of this clip is death.
    if (_agitation == Agitation::Second) {
        if (atLastFrame()) {
            _agitation = Agitation::None;
            die();
        }
        return;
    }
    updateGridPosition();
    if (isDestroyed()) {
        return;
    }
    if (_pathing) {
        playCentred(_animalConfig->walkingAnimation);
        if (_currentPathPoint) {
            faceTowards(_currentPathPoint->x);
        }
    } else if (_target) {
        moveTowardsTarget();
    } else if (_isAlive) {
        // updateGridPosition() may have killed it in this same update; the _isAlive test keeps the
        // idle clip from replacing the dead one.
        playCentred(_animalConfig->idleAnimation);
        setScaleX(1);
    }
}

void Animal::updateGridPosition()
{
    const auto grid = _grid.lock();
    if (!grid) {
        return;
    }
    auto tile = grid->getTileByGlobalCoords(x(), y());
    if (!tile) {
        // Off the board only the tile pointer is cleared; tileI and tileJ keep their last values.
        _current.reset();
        return;
    }
    tileI = tile->tileI;
    tileJ = tile->tileJ;
    _current = tile;
    // die() guards only itself, so without this return the squish sound could play for an animal
    // already dead.
    if (!_isAlive) {
        return;
    }
    // Poison is tested first: on a tile with both poison and a pipe it dies without the squish.
    if (tile->isPoisoned()) {
        die();
    } else if (hasPipe(*tile)) {
        PipeSounds::instance().play("animalSquish");
        die();
    }
}

void Animal::reactToTileNoiseOnCurrentTile()
{
    // Noise during an agitated clip is ignored, so the clip is not restarted and its end is not
    // put off.
    if (!_isAlive || !_animalConfig || _agitation != Agitation::None) {
        return;
    }
    const auto tile = getCurrentTile();
    if (!tile || tile->noise == 0) {
        return;
    }
    // The agitated clip goes before death: a kind that has one and dies from noise dies when
    // update() sees the clip's last frame.
    if (!_animalConfig->agitatedOne.empty()) {
        _agitation = Agitation::First;
        playCentred(_animalConfig->agitatedOne);
    } else if (_animalConfig->dieFromNoise) {
        die();
    } else {
        runOffTile(*tile);
    }
}

// True means the animal reacted, even by dying; false lets update() put back the walking or idle
// clip it had before the agitation.
bool Animal::runOffTile(Tile& tile)
{
    if (_isRunningOfftile || _pathing || !_animalConfig) {
        return false;
    }
    _target.reset();
    playCentred(_animalConfig->walkingAnimation);
    IPlayScreen* screen = IPlayScreen::current();
    if (type == AnimalTypes::COW) {
        if (screen) {
            screen->incrementFarmerThreat(&tile);
        }
        // On a pipeless tile the first scare finds _timesScared at 0, sets it to 1 and lets the
        // cow flee; the next finds 1 and kills it. With a pipe on the tile the first scare is
        // already fatal.
        if (_timesScared > 0 || hasPipe(tile)) {
            die();
            return true;
        }
        if (screen) {
            screen->say(IPlayScreen::Speaker::Farmer, "pipeNearCow");
        }
        PipeSounds::instance().play("cowScared");
        _timesScared = 1;
    }
    if (_animalConfig->isSkittish) {
        runOffBoard(tile);
        return true;
    }
    _isRunningOfftile = true;
    runToQuietestNeighbour(tile);
    return true;
}

void Animal::runToQuietestNeighbour(const Tile& tile)
{
    const auto grid = _grid.lock();
    std::shared_ptr<Tile> best;
    if (grid) {
        for (const auto& candidate : ArrayUtils::randomize(TileUtils::getConnected(tile, grid->tiles))) {
            if (!candidate || !isWalkable(*candidate)) {
                continue;
            }
            // The strict comparison keeps the first of equals, and the shuffled order makes that a
            // random choice: with noises 2, 0 and 0, either zero may win.
            if (!best || candidate->noise < best->noise) {
                best = candidate;
            }
        }
    }
    if (best) {
        _target = platform::Point{best->centerX(), best->centerY()};
        return;
    }
    if (!_animalConfig->agitatedTwo.empty()) {
        _agitation = Agitation::Second;
        playCentred(_animalConfig->agitatedTwo);
    }
}

void Animal::runOffBoard(const Tile& tile)
{
    auto finder = PathFinder::instanceIfAny();
    std::optional<PathFinder::TilePath> path;
    if (finder) {
        // The first search avoids pipes and water; only if it fails may the way cross pipes. Water
        // stays barred in both.
        path = finder->pathToEdge(tile, [](const Tile& t) { return !hasPipe(t) && !isWater(t); });
        if (!path) {
            platform::trace("Animal couldn't find pipeless path, allowing for pipes");
            path = finder->pathToEdge(tile, [](const Tile& t) { return !isWater(t); });
        }
    }
    // An empty path counts as no way out, which also keeps the back() call below valid.
    if (!path || path->empty()) {
        destroy();
        return;
    }
    setMask();
    std::vector<platform::Point> points;
    for (const auto& step : *path) {
        points.push_back({step->centerX(), step->centerY()});
    }
    // The tile centres end inside the board, so one more point takes it on to the edge.
    points.push_back(TileUtils::findClosestEdge(*path->back()));
    setPath(std::move(points));
}

void Animal::moveTowardsTarget()
{
    const platform::Point goal = *_target;
    faceTowards(goal.x);
    const double dx = goal.x - x();
    const double dy = goal.y - y();
    const double d = std::hypot(dx, dy);
    // Snapping within one step prevents overshooting and a division by zero when it is already
    // there. With moveSpeed 2, dx 3 and dy 4, d is 5: the first step is 1.2 and 1.6, leaving 3,
    // then 1, then it snaps.
    if (d <= moveSpeed) {
        setPosition(goal.x, goal.y);
        _target.reset();
        _isRunningOfftile = false;
        return;
    }
    setPosition(x() + dx / d * moveSpeed, y() + dy / d * moveSpeed);
}

// An equal x keeps the present facing, so a purely vertical walk does not flip the clip.
void Animal::faceTowards(double pointX)
{
    if (pointX > x()) {
        setScaleX(-1);
    } else if (pointX < x()) {
        setScaleX(1);
    }
}

// Death does not destroy the actor: it stays in its dead clip, or hidden when it has none or a
// pipe covers the tile.
void Animal::die()
{
    if (!_isAlive) {
        return;
    }
    _isAlive = false;
    _agitation = Agitation::None;
    const auto tile = getCurrentTile();
    if (_animalConfig && !_animalConfig->deadAnimation.empty()) {
        playCentred(_animalConfig->deadAnimation);
        if (tile && hasPipe(*tile)) {
            setVisible(false);
        }
    } else {
        setVisible(false);
    }
    IPlayScreen* screen = IPlayScreen::current();
    const bool cow = type == AnimalTypes::COW;
    if (cow) {
        PipeSounds::instance().play("cowDie");
        if (screen) {
            screen->say(IPlayScreen::Speaker::Farmer, "pipeNearCow2");
        }
    }
    // The locals' answer to a death: one more threat, and a line for any kind but the cow.
    if (screen && !GameSettings::gameLockedforEndOfRound) {
        screen->incrementFarmerThreat(tile.get());
        if (!cow) {
            screen->say(IPlayScreen::Speaker::Farmer, "animalDead");
        }
    }
}

bool Animal::isWalkable(const Tile& tile) const
{
    if (hasPipe(tile) || !_animalConfig) {
        return false;
    }
    // A tile without terrain counts as NONE, so it is walkable only if the kind's set includes
    // that.
    const std::string& kind = tile.terrain ? tile.terrain->type : TerrainTypes::NONE;
    return TerrainSets::isIn(_animalConfig->walkable, kind);
}

void Animal::playCentred(const std::string& clip)
{
    playAnimation(clip);
    alignClip(MovieSpriteAlignment::CENTER);
}

void Animal::completePath()
{
    Actor::completePath();
    destroy();
}

void Animal::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds a reference so that the object outlives Actor::destroy() even if that releases its
    // last other owner.
    auto keep = weak_from_this().lock();
    _grid.reset();
    _current.reset();
    _target.reset();
    _animalConfig.reset();
    Actor::destroy();
}

} // namespace zozizav
