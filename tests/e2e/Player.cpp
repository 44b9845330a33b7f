/*
 * Plays a level through pointer presses and drags, choosing its moves from the live board.
 * playLevel loops until the state changes or the frames run out: while the game is paused it
 * presses a speech bubble away, otherwise act makes one move, and a frame passes when neither
 * finds anything to do. act asks plan which pieces the route to the end tile still lacks, looks
 * for them on the panel and drags one over, or gets rid of a piece to change the panel. Input and
 * waiting both go through run, which also records them for transcript, and _frames adds up the
 * frames spent. Tiles that refused a drop are kept in _refused, which plan steers around and
 * playLevel clears at its start.
 */
#include "e2e/Player.hpp"

#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/RandomSelectableTileSelector.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "board/UITile.hpp"
#include "collections/EndCollection.hpp"
#include "collections/StartCollection.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "debug/ScriptRunner.hpp"
#include "hud/Hud.hpp"
#include "play/GameState.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/HitTest.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "reactions/SpeechBubbleAnimations.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace zozizav {
namespace {

using TilePtr = std::shared_ptr<Tile>;

const std::vector<std::string> NO_RESERVOIRS = {PipeTypes::HORIZONTAL_RESEVOIR, PipeTypes::VERTICAL_RESEVOIR};
const std::string SPEECH_BUBBLE = "speechbubble";
// Pointer moves of a drag, each a frame.
constexpr int DRAG_MOVES = 4;

// An empty tile may have no pipe at all or a pipe of type NONE, so both are tested.
bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }

// With no state on show this is "", which matches no state name that the callers compare with.
std::string stateOf(const VantorGame& game)
{
    const auto state = game.getState();
    return state ? state->stateName() : "";
}

// Null before there is a Hud, so a caller must test it or have passed canLay first.
std::shared_ptr<RandomSelectableTileSelector> panelOnShow()
{
    const auto hud = Hud::instanceIfAny();
    return hud ? hud->panel() : nullptr;
}

// A slot out of range, an empty slot and a tile without a pipe all read as NONE, so callers can
// compare kinds without checks of their own.
std::string slotKind(const RandomSelectableTileSelector& panel, int slot)
{
    const auto& tiles = panel.selectableTiles();
    if (slot < 0 || slot >= int(tiles.size()) || !tiles[std::size_t(slot)] || !tiles[std::size_t(slot)]->pipe) {
        return PipeTypes::NONE;
    }
    return tiles[std::size_t(slot)]->pipe->type;
}

// Null when the side has no offset, and callers also take null as no neighbour there.
TilePtr across(const Grid& grid, const Tile& tile, int side)
{
    const auto offset = TileUtils::getOffsetForDirection(side);
    return offset ? grid.getTileByIndex(tile.tileI + int(offset->x), tile.tileJ + int(offset->y)) : nullptr;
}

// Walks up from the object, which counts as within itself; a null object gives false.
bool within(const platform::DisplayObject* object, const platform::DisplayObject* ancestor)
{
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

// An object's own flag is not enough: under a hidden parent it can still be set, so the whole
// chain of parents has to be visible.
bool shown(const platform::DisplayObject& object)
{
    for (const platform::DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->visible()) {
            return false;
        }
    }
    return true;
}

// Goes on below a match, so a named object nested in another of the same name is found too, the
// outer one first.
void collectNamed(const std::shared_ptr<platform::DisplayObject>& object, const std::string& name,
                  std::vector<std::shared_ptr<platform::DisplayObject>>& found)
{
    if (!object) {
        return;
    }
    if (object->name() == name) {
        found.push_back(object);
    }
    if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) {
            collectNamed(child, name, found);
        }
    }
}

} // namespace

Player::Player(platform::HeadlessHost& host, ScriptRunner& runner, VantorGame& game)
    : _host(host), _runner(runner), _game(game)
{
}

// The script runs first and is then added to the transcript line by line.
void Player::run(const std::string& script)
{
    _runner.run(script);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        int n = 0;
        int before = 0;
        // Waiting is done mostly one frame at a time, so neighbouring frames lines are merged:
        // "frames 1" after "frames 4" leaves a single "frames 5". Any other line in between keeps
        // them apart, which preserves the timing of the input.
        if (!_lines.empty() && std::sscanf(line.c_str(), "frames %d", &n) == 1 &&
            std::sscanf(_lines.back().c_str(), "frames %d", &before) == 1) {
            _lines.back() = "frames " + std::to_string(before + n);
        } else {
            _lines.push_back(line);
        }
    }
}

// A later frames line may rewrite the last line here, so a caller that cuts the text at an earlier
// length needs some other command, such as a click's "down", to come right after the cut.
std::string Player::transcript() const
{
    std::string script;
    for (const auto& line : _lines) {
        script += line + "\n";
    }
    return script;
}

void Player::frames(int n)
{
    if (n > 0) {
        run("frames " + std::to_string(n));
        _frames += n;
    }
}

// The state is tested before each frame, so one already on show costs no frames; the test after
// the loop catches a state reached on the very last frame.
bool Player::waitFor(const std::string& state, int maxFrames)
{
    for (int i = 0; i < maxFrames && stateOf(_game) != state; ++i) {
        frames(1);
    }
    return stateOf(_game) == state;
}

platform::Point Player::onStage(const platform::DisplayObject& space, platform::Point local) const
{
    return space.localToGlobal(local);
}

// Presses and releases at the middle of the object's bounds on the stage: a box at 100,40 of 60 by
// 20 is pressed at 130,50. The frame after it lets the game respond.
void Player::click(const platform::DisplayObject& object)
{
    const auto box = object.getBounds(&_host.stage());
    std::ostringstream at;
    at << box.x + box.width / 2 << ' ' << box.y + box.height / 2;
    run("down " + at.str() + "\nup " + at.str() + "\nframes 1");
    _frames += 1;
}

void Player::drag(platform::Point from, platform::Point to)
{
    std::ostringstream line;
    line << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << ' ' << DRAG_MOVES;
    run(line.str());
    // A drag is counted as its moves and two frames more, 6 in all, which must agree with what the
    // runner's drag command spends or playLevel's limit drifts.
    _frames += DRAG_MOVES + 2;
}

// The listed positions are the slots' corners, so half a tile is added both ways. The panel must
// be on show and the slot must be in the list, since at() throws otherwise.
platform::Point Player::slotCentre(int slot) const
{
    const auto panel = panelOnShow();
    const auto corner = RandomSelectableTileSelector::selectablePositions().at(std::size_t(slot));
    const double half = PlatformSettings::TILE_HALF_WIDTH;
    return onStage(*panel, {corner.x + half, corner.y + half});
}

platform::Point Player::tileCentre(const Tile& tile) const
{
    // The tile draws nothing: its place on the play screen is its layer's coordinates.
    return onStage(*tile.parent(), {tile.centerX(), tile.centerY()});
}

// Lists, in route order from where the gas will go next to the end tile, the tiles that still lack
// a fitting piece. The result is empty when the chain is complete, when the route already has its
// pieces and also when no route is found, so act has to tell these cases apart.
std::vector<Player::Need> Player::plan() const
{
    GameState* state = GameState::current();
    const auto grid = state ? state->getGrid() : nullptr;
    const auto flow = FlowController::instanceIfAny();
    if (!grid || !grid->startTile || !grid->endTile || (flow && flow->isChainComplete())) {
        return {};
    }
    const auto chain = grid->getChain();
    const auto inChain = [&](const Tile& tile) {
        return std::any_of(chain.begin(), chain.end(), [&](const TilePtr& t) { return t.get() == &tile; });
    };
    // From here on, current is the first tile of the route and entry the side by which the gas
    // comes into it.
    TilePtr current = chain.empty() ? grid->startTile : chain.back();
    int entry = 0;
    if (!hasPiece(*current) || !current->pipe->fillConfig) {
        // Nothing the gas can take yet: the route starts on the start tile.
        current = grid->startTile;
        const auto start = StartCollection::getDefinition(grid->startType);
        entry = start ? start->startDirection : 0;
    } else if (current != grid->endTile) {
        const int exit = current->pipe->fillConfig->exit;
        const auto next = across(*grid, *current, exit);
        // The next tile is taken only if it can be built on and is not in the chain already, so
        // the route does not bite into its own pipeline.
        if (next && next->canBuildOnTile() && !inChain(*next)) {
            // The opposite side is two steps round: gas that leaves by side 1 enters the neighbour
            // by side 3.
            entry = TileUtils::wrapDirection(exit + 2);
            current = next;
        } else {
            // The chain runs into a wall: its last piece is laid again, turned elsewhere.
            entry = current->pipe->fillConfig->start;
        }
    } else {
        // The last piece already lies on the end tile, so the gas enters by the side that piece
        // takes it in.
        entry = current->pipe->fillConfig->start;
    }

    // No route may come into the first tile through the side the gas enters by,
    // nor into the end tile through the side it leaves by.
    const TilePtr behind = across(*grid, *current, entry);
    const auto end = EndCollection::getDefinition(grid->endType);
    const TilePtr beyondEnd = end ? across(*grid, *grid->endTile, end->exitDirection) : nullptr;
    const auto finder = PathFinder::instance();
    std::optional<PathFinder::TilePath> route;
    // The stricter rule goes first, and the wider one gets its turn only if the first gives no
    // route.
    for (const auto rule : {&TileUtils::isTileSafestForBuilding, &TileUtils::isTileBuildable}) {
        route = finder->pathTo(*current, *grid->endTile, [&](const Tile& tile) {
            if (&tile == behind.get() || &tile == beyondEnd.get() || inChain(tile)) {
                return false;
            }
            // A refused tile that has since been destroyed locks to null and so matches nothing.
            const bool refused = std::any_of(_refused.begin(), _refused.end(),
                                             [&](const std::weak_ptr<Tile>& t) { return t.lock().get() == &tile; });
            return !refused && rule(tile);
        });
        if (route && !route->empty()) {
            break;
        }
    }
    if (!route || route->empty() || !end) {
        return {};
    }

    std::vector<Need> needs;
    const auto need = [&](const TilePtr& tile, int from, int to) {
        const std::string kind = TileUtils::getTypeFromFillStartAndEnd(from, to, NO_RESERVOIRS);
        // A sound piece that can stand in for the wanted kind is left where it is; a broken or
        // unsuitable one puts the tile on the list.
        const bool held = hasPiece(*tile) && !tile->pipe->isBroken && TileUtils::isReplaceablePipe(tile->pipe->type, kind);
        if (kind != PipeTypes::NONE && !held) {
            needs.push_back({tile, kind});
        }
    };
    // The exit side comes from the next tile on the route, and its opposite becomes that tile's
    // entry. For a route A, B, C the loop settles A and B; C has no successor, so it takes the
    // end's exit direction after the loop.
    for (std::size_t at = 0; at + 1 < route->size(); ++at) {
        const int exit = TileUtils::getSideFromTiles(*(*route)[at], *(*route)[at + 1]);
        need((*route)[at], entry, exit);
        entry = TileUtils::wrapDirection(exit + 2);
    }
    need(route->back(), entry, end->exitDirection);
    return needs;
}

// True only when a drop can be taken now: board on show, game running, panel idle, round not
// locked and the input block run out. It also assures act and layOn of a state, a grid and a
// panel, which they then use unchecked.
bool Player::canLay() const
{
    GameState* state = GameState::current();
    const auto panel = panelOnShow();
    return stateOf(_game) == "GameState" && state && state->getGrid() && panel && !_game.isPaused() &&
           panel->mode() == RandomSelectableTileSelector::IDLE && !GameSettings::gameLockedforEndOfRound &&
           Ticker::instance().elapsed() >= std::int64_t(SessionInfo::instance()->blockInputFromInjunectionUntil);
}

// Waits up to maxFrames turns for the panel, pressing bubbles away if they hold the game, then
// drags the first slot's piece. Success is read from the panel, which is no longer idle once it
// has taken the drop.
bool Player::layOn(const Tile& tile, int maxFrames)
{
    for (int waited = 0; !canLay(); ++waited) {
        if (waited >= maxFrames || stateOf(_game) != "GameState") {
            return false;
        }
        if (!(_game.isPaused() && popBubble())) {
            frames(1);
        }
    }
    drag(slotCentre(0), tileCentre(tile));
    const auto after = panelOnShow();
    return after && after->mode() != RandomSelectableTileSelector::IDLE;
}

// Makes at most one move: mend a crack, lay a needed piece, feed the truck, or lay a piece aside,
// in that order. True tells playLevel to ask again at once, even after a refused drop; false tells
// it to let a frame pass.
bool Player::act(Report& report, bool build)
{
    if (!canLay()) {
        return false;
    }
    GameState* state = GameState::current();
    const auto grid = state->getGrid();
    const auto panel = panelOnShow();
    const int slots = int(panel->selectableTiles().size());
    // The first slot whose piece can serve as the wanted kind, or -1.
    const auto slotFor = [&](const std::string& kind) {
        for (int slot = 0; slot < slots; ++slot) {
            if (TileUtils::isReplaceablePipe(kind, slotKind(*panel, slot))) {
                return slot;
            }
        }
        return -1;
    };
    // A drop the game refused leaves the panel idle; that tile is not tried again this level.
    const auto lay = [&](int slot, const TilePtr& tile) {
        drag(slotCentre(slot), tileCentre(*tile));
        const auto after = panelOnShow();
        // A tutorial line that the drop brought holds the game and takes the piece back: not a refusal.
        if (after && after->mode() == RandomSelectableTileSelector::IDLE && !_game.isPaused()) {
            if (std::getenv("ZZ_PLAYER_TRACE")) {
                std::fprintf(stderr, "refused %d,%d terrain %s\n", tile->tileI, tile->tileJ,
                             tile->terrain ? tile->terrain->type.c_str() : "-");
            }
            _refused.push_back(tile);
            return false;
        }
        return true;
    };

    if (!build) {
        // One piece well off the route starts the countdown, and nothing more is laid.
        if (report.piecesLaidAside > 0) {
            return false;
        }
    } else {
        // A crack in the chain is mended with the same piece before anything else; without
        // that piece on the panel, the panel has to change.
        bool mendWanted = false;
        for (const auto& tile : grid->getChain()) {
            // A tile whose repair is already under way is passed over, or a second piece would be
            // spent on it.
            if (hasPiece(*tile) && tile->pipe->isBroken && !tile->hasEffect(EffectTypes::PIPE_REPAIR)) {
                if (const int slot = slotFor(tile->pipe->type); slot >= 0) {
                    // lay returns a bool, so a refused drop adds nothing to the count, though the
                    // move is still used up.
                    report.repairs += lay(slot, tile);
                    return true;
                }
                // Remembered so that, with no needs left, the code still goes on to the truck to
                // change the panel.
                mendWanted = true;
            }
        }
        const auto needs = plan();
        if (std::getenv("ZZ_PLAYER_TRACE")) {
            const auto flow = FlowController::instanceIfAny();
            std::fprintf(stderr, "frame %d chain %zu complete %d countdown %d flow %d panel", _frames,
                         grid->getChain().size(), flow && flow->isChainComplete(), flow && flow->isCountDownStarted(),
                         flow && flow->isFlowStarted());
            for (int slot = 0; slot < slots; ++slot) {
                std::fprintf(stderr, " %s", slotKind(*panel, slot).c_str());
            }
            std::fprintf(stderr, " mend %d needs", int(mendWanted));
            for (const auto& need : needs) {
                std::fprintf(stderr, " %d,%d:%s", need.tile->tileI, need.tile->tileJ, need.kind.c_str());
            }
            std::fprintf(stderr, "\n");
        }
        if (needs.empty()) {
            // No route left but through tiles refused before: they are tried again.
            const auto flow = FlowController::instanceIfAny();
            // The list is emptied before returning true, so the next call plans with all tiles
            // open and cannot come back to this branch at once.
            if (!_refused.empty() && !(flow && flow->isChainComplete())) {
                _refused.clear();
                return true;
            }
            if (!mendWanted) {
                return false;
            }
        }
        // The first need that the panel can serve is met, even if an earlier one has to wait: with
        // a straight wanted at A, a corner at B and only a corner on the panel, B is laid first.
        for (const auto& need : needs) {
            if (const int slot = slotFor(need.kind); slot >= 0) {
                report.piecesLaid += lay(slot, need.tile);
                return true;
            }
        }
    }

    // Nothing on the panel fits: the truck takes the first piece, else it goes off the route.
    const auto truck = DumpTruck::instanceIfAny();
    // With build off the truck is skipped, because the piece has to land on the board.
    if (build && truck && truck->enabled() && !truck->isFull() && truck->parent()) {
        auto at = onStage(*truck->parent(), {truck->centerX(), truck->centerY()});
        // Keeps the drop at least 10 above the truck's lower limit, wherever its centre is.
        at.y = std::min(at.y, PlatformSettings::DUMP_TRUCK_MAX_Y - 10);
        drag(slotCentre(0), at);
        ++report.piecesDumped;
        return true;
    }
    // Planned again here because with build off no plan has been made yet.
    const auto needs = plan();
    const auto chain = grid->getChain();
    TilePtr aside;
    double farthest = -1;
    for (const auto& column : grid->tiles) {
        for (const auto& tile : column) {
            if (!tile || hasPiece(*tile) || !TileUtils::isTileBuildable(*tile) || tile == grid->startTile ||
                tile == grid->endTile) {
                continue;
            }
            // A free tile is scored by its distance to the nearest needed tile or chain link, and
            // the highest score wins: a tile 5 away from its nearest beats one that is 2 away.
            // Ties keep the tile found first, and the starting -1 lets even a distance of 0 count.
            double nearest = std::numeric_limits<double>::max();
            for (const auto& need : needs) {
                nearest = std::min(nearest, TileUtils::getTileDistance(*tile, *need.tile));
            }
            for (const auto& link : chain) {
                nearest = std::min(nearest, TileUtils::getTileDistance(*tile, *link));
            }
            if (nearest > farthest) {
                farthest = nearest;
                aside = tile;
            }
        }
    }
    if (!aside) {
        return false;
    }
    report.piecesLaidAside += lay(0, aside);
    return true;
}

// Presses one fully formed bubble and returns true after the frame that takes. On false no time
// has passed, so the caller has to step a frame itself.
bool Player::popBubble()
{
    std::vector<std::shared_ptr<platform::DisplayObject>> bubbles;
    const auto& stage = _host.stage();
    for (const auto& child : stage.children()) {
        collectNamed(child, SPEECH_BUBBLE, bubbles);
    }
    for (const auto& bubble : bubbles) {
        // Every speaker has a bubble; only a formed one takes a press.
        const auto clip = std::dynamic_pointer_cast<MovieSprite>(bubble);
        // Formed means that the IN animation has reached its last frame.
        if (!shown(*bubble) || !clip || clip->animation() != SpeechBubbleAnimations::IN ||
            clip->frame() < clip->maxFrame()) {
            continue;
        }
        const auto box = bubble->getBounds(&stage);
        if (box.width <= 0 || box.height <= 0) {
            continue;
        }
        // The middle first, then a grid over the box: the first point where a press reaches the bubble.
        std::vector<platform::Point> points{{box.x + box.width / 2, box.y + box.height / 2}};
        // Steps of an eighth keep the 49 points off the edges: a box from 100 with width 80 is
        // tried at 110, 120 and so on to 170.
        for (int i = 1; i < 8; ++i) {
            for (int j = 1; j < 8; ++j) {
                points.push_back({box.x + box.width * i / 8, box.y + box.height * j / 8});
            }
        }
        for (const auto& p : points) {
            if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) {
                continue;
            }
            const auto target = platform::pointerTarget(stage, p);
            // The press may land on a child of the bubble, which counts; if something else covers
            // the point, the next one is tried.
            if (target && within(target.get(), bubble.get())) {
                std::ostringstream at;
                at << p.x << ' ' << p.y;
                run("down " + at.str() + "\nup " + at.str() + "\nframes 1");
                _frames += 1;
                return true;
            }
        }
    }
    return false;
}

Player::Report Player::playLevel(int maxFrames, bool build)
{
    Report report;
    _refused.clear();
    if (GameState* state = GameState::current(); state && state->getGrid()) {
        report.level = state->getGrid()->name;
    }
    // _frames runs on over the player's whole life, so the level is measured from here.
    const int first = _frames;
    // The limit is tested between moves, so a drag begun just under it runs past: with 2700, one
    // begun at 2699 ends at 2705.
    while (_frames - first < maxFrames) {
        if (stateOf(_game) != "GameState") {
            break;
        }
        if (_game.isPaused()) {
            // The press has already spent a frame, so none is added for it.
            if (popBubble()) {
                ++report.bubblesPopped;
            } else {
                frames(1);
            }
            continue;
        }
        if (!act(report, build)) {
            frames(1);
        }
    }
    report.framesPlayed = _frames - first;
    // An empty name means that the frames ran out with the board still on show, which is how the
    // tests see that a level did not end.
    report.endedOn = stateOf(_game) == "GameState" ? "" : stateOf(_game);
    return report;
}

} // namespace zozizav
