/*
 * Runs the gas from the start tile along _chain, the ordered tiles of the pipeline.
 * startCountDown() sets the clock going, update() starts the flow when the delay is over, and
 * fillComplete() hands the gas from a filled tile to the next. _tileCurrentlyFilling marks where
 * the gas is; once the flow has started, a null there means it has nowhere to go, and update()
 * ends the game. _filledTiles remembers the tiles already passed, and _isChainComplete tells
 * whether the pipeline reaches the end with nothing on it to stop the gas.
 */
#include "board/FlowController.hpp"

#include "actors/Bomber.hpp"
#include "actors/CrackBomber.hpp"
#include "actors/FailedBomber.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "board/TileConstants.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/system/Trace.hpp"
#include "settings/GameSettings.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>

namespace zozizav {

namespace {
const std::string FLOW_START_COUNTER = "flowStartCounter";
const std::string OPEN_PIPE_LEAK_LINE = "openPipeLeak";
const std::string FLOW_START_SOUND = "flowStart";
constexpr double PAN_RIGHT = 1;

void updateMusicTension()
{
    PipeMusic::instance().updatePipelineTension();
}
} // namespace

// Held weakly, so each use has to lock it and cope with a board that is gone.
void FlowController::init(std::shared_ptr<Grid> grid) { _grid = std::move(grid); }

void FlowController::destroy()
{
    _chain.clear();
    _filledTiles.clear();
    _tileCurrentlyFilling.reset();
    _grid.reset();
    _instance.release(this);
}

// The order matters: a tile's successor is the next link, and the last link is compared with the
// end tile. The gas position is left alone, so the chain can be replaced while the flow runs.
void FlowController::setChain(std::vector<std::shared_ptr<Tile>> tiles)
{
    _chain = std::move(tiles);
    // Without this a chain complete at load would wait for the next effect or
    // build to be noticed; a piece still building keeps the flag false anyway.
    updateStatusForChainComplete();
}

void FlowController::startCountDown()
{
    if (_countDownStarted || _flowStarted) {
        return;
    }
    _countDownStarted = true;
    _countDownStartedAt = Ticker::instance().elapsed();
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->say(IPlayScreen::Speaker::Hud, FLOW_START_COUNTER);
    }
    PipeSounds::instance().play(PipeSounds::COUNTER_START, PAN_RIGHT);
    if (!PipeMusic::PIPE_PLACED_INTRO.empty()) {
        PipeMusic::instance().play(PipeMusic::PIPE_PLACED_INTRO);
    }
}

void FlowController::startFlow()
{
    if (_flowStarted) {
        return;
    }
    _flowStarted = true;
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->stopSaying(FLOW_START_COUNTER);
    }
    const auto grid = _grid.lock();
    // Without a board or a start tile this stays null, and the filling step of update() then ends
    // the game.
    _tileCurrentlyFilling = grid ? grid->startTile : nullptr;
    if (_tileCurrentlyFilling) {
        const auto& pipe = _tileCurrentlyFilling->pipe;
        if (pipe && pipe->type != PipeTypes::NONE && pipe->fillType != FillTypes::NONE) {
            pipe->fill();
        }
    }
    PipeSounds::instance().play(FLOW_START_SOUND, PAN_RIGHT);
    updateMusicTension();
}

void FlowController::update()
{
    const std::int64_t now = Ticker::instance().elapsed();
    // Countdown step. Until the first piece the start follows the clock, so the
    // flow cannot start before a piece is laid.
    const std::int64_t delay = GameSettings::flowStartDelay;
    if (!_countDownStarted) {
        _countDownStartedAt = now;
    } else if (!_flowStarted) {
        // Whole seconds, rounded down. With a delay of 10000 half is 5, and secondsLeft first
        // becomes 5 when 5999 ms remain, so the warning sounds about 4 s in; _lastTimeStamp keeps
        // it from sounding again on later updates within that second.
        const std::int64_t secondsLeft = (_countDownStartedAt + delay - now) / 1000;
        const std::int64_t half = delay / 2 / 1000;
        if (secondsLeft != _lastTimeStamp && secondsLeft == half) {
            PipeSounds::instance().play(PipeSounds::COUNTER_HALF_WARNING, PAN_RIGHT);
        }
        _lastTimeStamp = secondsLeft;
    }
    // Flow-start step.
    if (!_flowStarted && now >= _countDownStartedAt + delay) {
        startFlow();
    }
    if (!_flowStarted) {
        return;
    }
    // Filling step.
    if (!_tileCurrentlyFilling) {
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->endGame();
        }
        return;
    }
    // The gas has been sent on to a tile that is not part of the pipeline. It stays there until
    // setChain() brings the tile in; the next update() then goes on to fill it.
    if (!inChain(*_tileCurrentlyFilling)) {
        openPipeLeak(*_tileCurrentlyFilling);
        return;
    }
    if (_tileCurrentlyFilling->pipe) {
        _tileCurrentlyFilling->pipe->fill();
    }
}

void FlowController::openPipeLeak(Tile& tile)
{
    // update() comes here each time while the gas stands on this tile; the effect marks that the
    // line and the threat have already been given.
    if (tile.hasEffect(EffectTypes::OPEN_PIPE_LEAK)) {
        return;
    }
    tile.addEffect(EffectFactory::createFromType(EffectTypes::OPEN_PIPE_LEAK));
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->say(IPlayScreen::Speaker::Farmer, OPEN_PIPE_LEAK_LINE);
        screen->incrementFarmerThreat(&tile);
    }
}

// Records the tile as passed, then picks where the gas goes: the next link, the level's exit, or
// the neighbour that the last pipe opens to.
void FlowController::fillComplete(Tile& tile)
{
    const auto self = std::find_if(_chain.begin(), _chain.end(),
                                   [&tile](const std::shared_ptr<Tile>& link) { return link.get() == &tile; });
    if (!isChainTileFull(tile)) {
        if (self != _chain.end()) {
            _filledTiles.push_back(*self);
        } else if (auto shared = std::dynamic_pointer_cast<Tile>(tile.self())) {
            _filledTiles.push_back(std::move(shared));
        }
    }
    if (self == _chain.end()) {
        platform::trace("LOGIC ERROR: Filled a tile not part of the chain, this shouldn't happen");
        return;
    }
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = _grid.lock();
    if (std::next(self) != _chain.end()) {
        _tileCurrentlyFilling = *std::next(self);
        if (_tileCurrentlyFilling->pipe) {
            _tileCurrentlyFilling->pipe->fill();
        }
    } else {
        const auto& pipe = tile.pipe;
        const auto fill = pipe ? pipe->fillConfig : nullptr;
        const auto end = grid ? EndCollection::getDefinition(grid->endType) : nullptr;
        const bool isEnd = grid && grid->endTile.get() == &tile;
        if (isEnd && fill && end && fill->exit == end->exitDirection) {
            // Also when that exit faces into the board: the end kind says where the gas leaves.
            if (screen) {
                screen->nextLevel();
            }
        } else if (!fill || (pipe && pipe->isBuilding())) {
            // The gas waits here.
        } else {
            // The exit doubles as an index into the direction tables, and the size check keeps out
            // one that has no entry there. If next stays null, update() ends the game; if it is a
            // tile outside the chain, update() makes the leak.
            const std::size_t side = static_cast<std::size_t>(fill->exit);
            std::shared_ptr<Tile> next;
            if (grid && side < TileConstants::iDirections.size()) {
                next = grid->getTileByIndex(tile.tileI + TileConstants::iDirections[side],
                                            tile.tileJ + TileConstants::jDirections[side]);
            }
            _tileCurrentlyFilling = next;
            // Pipes leading round into a tile the gas has already passed: it would
            // rest there for good, so the level ends as lost.
            if (next && inChain(*next) && isChainTileFull(*next)) {
                if (screen) {
                    screen->endGame();
                }
            }
        }
    }
    updateStatusForChainComplete();
    updateMusicTension();
}

bool FlowController::inChain(const Tile& tile) const
{
    return std::any_of(_chain.begin(), _chain.end(),
                       [&tile](const std::shared_ptr<Tile>& link) { return link.get() == &tile; });
}

// Tiles still being filled count too, but only those on the chain: one passed earlier and since
// dropped from it is left out.
int FlowController::getNumberOfFilledTiles() const
{
    return static_cast<int>(std::count_if(_chain.begin(), _chain.end(), [](const std::shared_ptr<Tile>& tile) {
        return tile->pipe && (tile->pipe->isFilling() || tile->pipe->isFull());
    }));
}

void FlowController::updateStatusForChainComplete()
{
    // Cleared first, so each early return below leaves it false and only the last line can set it.
    _isChainComplete = false;
    if (_chain.empty()) {
        return;
    }
    // A bomber on its way may still break the pipeline.
    if (Bomber::instances > 0 || CrackBomber::instances > 0 || FailedBomber::instances > 0) {
        return;
    }
    // Anything on the chain that stops or spills the gas.
    static const std::string* const blockers[] = {
        &EffectTypes::OPEN_PIPE_LEAK,          &EffectTypes::LEAK,        &EffectTypes::TIME_BOMB_FOR_FAILURE,
        &EffectTypes::TIME_BOMB_FOR_CRACK,     &EffectTypes::TIME_BOMB_FOR_EXPLOSION,
        &EffectTypes::CRACKED_PIPE,            &EffectTypes::PIPELINE_EXPLOSION};
    for (const auto& tile : _chain) {
        if (tile->pipe && (tile->pipe->isBroken || tile->pipe->isBuilding())) {
            return;
        }
        for (const std::string* kind : blockers) {
            if (tile->hasEffect(*kind)) {
                return;
            }
        }
    }
    const auto grid = _grid.lock();
    // Compared by identity: the last link must be the very tile on which the level ends.
    if (!grid || !grid->endTile || _chain.back() != grid->endTile) {
        return;
    }
    const auto end = EndCollection::getDefinition(grid->endType);
    const std::shared_ptr<const FillDefinition> fill =
        grid->endTile->pipe ? grid->endTile->pipe->fillConfig : nullptr;
    if (!end || !fill) {
        return;
    }
    // Reaching the end tile is not enough: if the end lets the gas out to the right and its pipe
    // opens downwards, the chain stays incomplete.
    _isChainComplete = fill->exit == end->exitDirection;
}

// Asks the record kept by fillComplete(), not the pipe, so a tile counts as passed whatever
// becomes of its pipe or of the chain.
bool FlowController::isChainTileFull(const Tile& tile) const
{
    return std::any_of(_filledTiles.begin(), _filledTiles.end(),
                       [&tile](const std::shared_ptr<Tile>& filled) { return filled.get() == &tile; });
}

} // namespace zozizav
