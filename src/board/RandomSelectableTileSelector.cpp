/*
 * Runs the piece panel: a row of pieces the player can pick from and a queue of previews that
 * refills it. Being added to the stage builds both rows; after that, update drives a chain of
 * modes in which a used slot takes the last preview's piece and the queue moves along by one. New
 * pieces come from pickRandomPiece, which looks at the board first: broken pieces in the chain,
 * then the kinds a route from the chain's end to the end tile still needs, and chance as the last
 * resort. Needs the panel already covers are discounted.
 */
#include "board/RandomSelectableTileSelector.hpp"

#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/TileUtils.hpp"
#include "board/UITile.hpp"
#include "collections/EndCollection.hpp"
#include "collections/StartCollection.hpp"
#include "constants/PipeTypes.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/display/Shape.hpp"
#include "platform/events/Event.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "utils/ArrayUtils.hpp"
#include "utils/GeneralUtils.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <algorithm>

namespace zozizav {

namespace {
constexpr std::uint32_t PREVIEW_BACKDROP = 0x1F3A4B;
constexpr std::uint32_t SELECTABLE_BACKDROP = 0x787944;
constexpr double BACKDROP_EXTRA_HEIGHT = 10;
constexpr double CLIP_EXTRA_HEIGHT = 3;
constexpr double PREVIEW_GAP = 3;
constexpr double SELECTABLE_GAP = 1;

std::shared_ptr<platform::Shape> rectangle(double x, double y, double w, double h, std::uint32_t colour,
                                           double alpha)
{
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(colour, alpha);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    shape->setMouseEnabled(false);
    return shape;
}

bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }

const std::vector<std::string> NO_RESERVOIRS = {PipeTypes::VERTICAL_RESEVOIR, PipeTypes::HORIZONTAL_RESEVOIR};
} // namespace

RandomSelectableTileSelector::RandomSelectableTileSelector(int numTilesToPreview, int numTilesSelectable)
    : _numTilesToPreview(numTilesToPreview), _numTilesSelectable(numTilesSelectable)
{
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &RandomSelectableTileSelector::setUp);
}

RandomSelectableTileSelector::~RandomSelectableTileSelector() = default;

void RandomSelectableTileSelector::computePositions(int previews, int selectables)
{
    // The lists are filled by the first panel of a run and reused by later ones. setUp indexes
    // them with its own counts, so a later panel of the same run must not ask for more slots than
    // the first.
    if (!_previewPositions.empty() || !_selectablePositions.empty()) {
        return;
    }
    const double s = AnimationCollection::globalScale;
    const double w = PlatformSettings::TILE_WIDTH;
    for (int k = 0; k < previews; ++k) {
        // With a tile width of 40, a preview scale of 0.5 and a global scale of 1, the slots stand
        // 0.5 * 40 + 3 = 23 apart.
        _previewPositions.push_back({PlatformSettings::PREVIEW_TILES_X +
                                         k * (GameConstants::PREVIEW_SCALE * w + PREVIEW_GAP * s),
                                     PlatformSettings::PREVIEW_TILES_Y});
    }
    for (int k = 0; k < selectables; ++k) {
        _selectablePositions.push_back(
            {PlatformSettings::SELECTABLE_TILES_X + k * (w + SELECTABLE_GAP * s), PlatformSettings::SELECTABLE_TILES_Y});
    }
    // Kept for the run: the global scale is final by the first panel.
    Scopes::atEnd(Scope::Run, [] {
        _previewPositions.clear();
        _selectablePositions.clear();
    });
}

// Builds a slot that has no kind yet; the caller sets the kind and adds the slot to the panel. The
// pipe and the blueprint become children of the panel beside the slot, which is why each gets its
// own position, scale and mask.
std::shared_ptr<UITile> RandomSelectableTileSelector::makeSlot(platform::Point at, double scale, bool preview)
{
    auto slot = std::make_shared<UITile>();
    slot->setPosition(at.x, at.y);
    slot->setScale(scale);
    slot->idlePosition = at;
    auto piece = std::make_shared<Pipe>();
    piece->setTile(slot);
    // The piece lies in the same place as its slot and is kept out of mouse handling, so that the
    // press goes to the slot, which has the listener.
    piece->setMouseEnabled(false);
    piece->setPosition(at.x, at.y);
    piece->setScale(scale);
    slot->pipe = piece;
    // The clips must exist by now, so setUp makes them before the first slot. One clip serves a
    // whole row and cuts off whatever slides out of it.
    const auto& clip = preview ? _previewClip : _selectableClip;
    slot->setMask(clip);
    piece->setMask(clip);
    addChild(piece);
    if (preview) {
        slot->bluePrintPipe = std::make_shared<MovieSprite>();
        slot->bluePrintPipe->setMouseEnabled(false);
        slot->bluePrintPipe->setPosition(at.x, at.y);
        slot->bluePrintPipe->setScale(scale);
        slot->bluePrintPipe->setMask(clip);
        addChild(slot->bluePrintPipe);
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &RandomSelectableTileSelector::pressPreview);
    } else {
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                               &RandomSelectableTileSelector::pressSelectable);
    }
    return slot;
}

void RandomSelectableTileSelector::setUp(platform::Event& /*event*/)
{
    // Removed first, so that adding the panel to the stage again does not build a second set of
    // slots.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &RandomSelectableTileSelector::setUp);
    computePositions(_numTilesToPreview, _numTilesSelectable);
    const double s = AnimationCollection::globalScale;
    const double w = PlatformSettings::TILE_WIDTH;
    const double px = PlatformSettings::PREVIEW_TILES_X;
    const double py = PlatformSettings::PREVIEW_TILES_Y;
    const double sx = PlatformSettings::SELECTABLE_TILES_X;
    const double sy = PlatformSettings::SELECTABLE_TILES_Y;
    // The offsets and added heights are of the bar's art and stay unscaled.
    _backing.push_back(rectangle(px - 3, py - 5, _numTilesToPreview * (w + 2 * PREVIEW_GAP * s),
                                 w + BACKDROP_EXTRA_HEIGHT, PREVIEW_BACKDROP, 1));
    _backing.push_back(rectangle(sx - 2, sy - 5, _numTilesSelectable * (w + 2 * SELECTABLE_GAP * s),
                                 w + BACKDROP_EXTRA_HEIGHT, SELECTABLE_BACKDROP, 1));
    _previewClip = rectangle(px, py, _numTilesToPreview * (w + PREVIEW_GAP * s), w + CLIP_EXTRA_HEIGHT, 0, 1);
    _selectableClip =
        rectangle(sx, sy, _numTilesSelectable * (w + SELECTABLE_GAP * s), w + CLIP_EXTRA_HEIGHT, 0, 1);
    _backing.push_back(_previewClip);
    _backing.push_back(_selectableClip);
    for (const auto& shape : _backing) {
        addChild(shape);
    }

    for (int k = 0; k < _numTilesSelectable; ++k) {
        auto slot = makeSlot(_selectablePositions[std::size_t(k)], 1, false);
        // The slot joins its list after its piece is picked, so the pick counts the slots filled
        // before it but not the slot itself.
        slot->setPipe(pickRandomPiece());
        addChild(slot);
        _selectableTiles.push_back(slot);
    }
    for (int k = 0; k < _numTilesToPreview; ++k) {
        auto slot = makeSlot(_previewPositions[std::size_t(k)], GameConstants::PREVIEW_SCALE, true);
        slot->setPipe(pickRandomPiece());
        addChild(slot);
        _previewTiles.push_back(slot);
    }
    if (!_seedQueueHack && !_selectableTiles.empty() &&
        GameSettings::hackResevoirIntoQueue(SessionInfo::instance()->levelName)) {
        _seedQueueHack = true;
        // Set directly, so neither the generator nor blockReservoirs has a say in this piece.
        _selectableTiles.front()->setPipe(PipeTypes::HORIZONTAL_RESEVOIR);
    }
    setMode(IDLE);
    clearSelected();
}

void RandomSelectableTileSelector::setMode(int mode)
{
    // Asking again for the running mode does not restart its counter. A mode that is not counted
    // in steps leaves the counter as it was.
    if (mode == _mode) {
        return;
    }
    _mode = mode;
    if (mode == REMOVE_SELECTED || mode == REMOVE_NEXT_FROM_QUEUE) {
        _counter = REMOVE_STEPS;
    } else if (mode == SLIDE_QUEUE) {
        _counter = SLIDE_QUEUE_STEPS;
    }
    _counterMax = _counter;
}

void RandomSelectableTileSelector::update()
{
    // Moves the slots first, so their own update already runs at this frame's positions.
    step();
    for (const auto& slot : _selectableTiles) {
        slot->update();
    }
    for (const auto& slot : _previewTiles) {
        slot->update();
    }
}

// One call handles one mode, and a change of mode takes effect at the next update. A swap goes
// through REMOVE_SELECTED, REMOVE_NEXT_FROM_QUEUE, RESET_QUEUE_FOR_SLIDE and SLIDE_QUEUE back to
// IDLE, which takes 1 + REMOVE_STEPS + 1 + SLIDE_QUEUE_STEPS updates.
void RandomSelectableTileSelector::step()
{
    const std::size_t n = _previewTiles.size();
    // Without a selection nothing moves, so the index has to survive the whole swap;
    // pressSelectable and clearSelected leave it alone outside IDLE. Past this check n is at least
    // 1, which the n - 1 below relies on.
    if (n == 0 || _selectedIndex < 0 || std::size_t(_selectedIndex) >= _selectableTiles.size()) {
        return;
    }
    const double w = PlatformSettings::TILE_WIDTH;
    UITile& selected = *_selectableTiles[std::size_t(_selectedIndex)];
    UITile& last = *_previewTiles[n - 1];
    const platform::Point s = _selectablePositions[std::size_t(_selectedIndex)];
    const platform::Point p = _previewPositions[n - 1];
    switch (_mode) {
    case REMOVE_SELECTED:
        selected.setPipe(last.pipe->type);
        // The slot still stands in its resting place, so the new piece is hidden until the next
        // mode has moved the slot above the row.
        selected.pipe->setVisible(false);
        setMode(REMOVE_NEXT_FROM_QUEUE);
        break;
    case REMOVE_NEXT_FROM_QUEUE: {
        --_counter;
        // With 10 steps and a tile width of 40, the first pass has t = 0.1: the last preview sits
        // 4 below its place and the selected slot 36 above its own. At t = 1 the slot is home and
        // the preview is a full tile down.
        const double t = 1 - double(_counter) / REMOVE_STEPS;
        last.setPosition(p.x, p.y + w * t);
        selected.setPosition(s.x, s.y - w + w * t);
        selected.pipe->setVisible(true);
        if (_counter <= 0) {
            setMode(RESET_QUEUE_FOR_SLIDE);
        }
        break;
    }
    case RESET_QUEUE_FOR_SLIDE:
        for (std::size_t k = 0; k < n; ++k) {
            // The slots jump one tile width to the left while their kinds move one place along
            // below; SLIDE_QUEUE then brings the slots back. This also returns the last preview
            // from its lowered position.
            _previewTiles[k]->setPosition(_previewPositions[k].x - w, _previewPositions[k].y);
        }
        for (std::size_t k = 0; k < _selectableTiles.size(); ++k) {
            _selectableTiles[k]->setPosition(_selectablePositions[k].x, _selectablePositions[k].y);
        }
        // Goes from the end to the front, so a kind is copied before its slot is overwritten: with
        // 3 slots, 2 takes from 1, 1 takes from 0, and 0 gets a new piece.
        for (std::size_t k = n - 1; k >= 1; --k) {
            _previewTiles[k]->setPipe(_previewTiles[k - 1]->pipe->type);
        }
        _previewTiles[0]->setPipe(pickRandomPiece());
        setMode(SLIDE_QUEUE);
        break;
    case SLIDE_QUEUE: {
        --_counter;
        const double t = 1 - double(_counter) / SLIDE_QUEUE_STEPS;
        for (std::size_t k = 0; k < n; ++k) {
            // The offset shrinks from almost -w on the first pass to 0 on the last, when t is 1.
            _previewTiles[k]->setPosition(_previewPositions[k].x - w + w * t, _previewPositions[k].y);
        }
        if (_counter <= 0) {
            setMode(IDLE);
            clearSelected();
        }
        break;
    }
    default:
        break;
    }
}

void RandomSelectableTileSelector::replaceSelectedTile()
{
    // A second call during a swap is ignored, so one pick does not use up two pieces of the queue.
    if (_mode == IDLE && _selectedIndex >= 0) {
        setMode(REMOVE_SELECTED);
    }
}

std::string RandomSelectableTileSelector::getNextTileType() const
{
    // A slot stays selected during a swap, but its piece is not offered until the panel is idle
    // again and a new slot has been pressed.
    if (_mode != IDLE || _selectedIndex < 0 || std::size_t(_selectedIndex) >= _selectableTiles.size()) {
        return PipeTypes::NONE;
    }
    return _selectableTiles[std::size_t(_selectedIndex)]->pipe->type;
}

void RandomSelectableTileSelector::clearSelected()
{
    // A running swap still needs the index, so it is kept outside IDLE. Whoever ends a swap has to
    // set IDLE before calling this, as step does.
    if (_mode == IDLE) {
        _selectedIndex = -1;
    }
}

void RandomSelectableTileSelector::resetAll()
{
    // Changes the kinds in place, without a swap and without touching the mode or the selection.
    // Where a pick discounts what the panel holds, it also counts old pieces in slots not yet
    // reached.
    for (const auto& slot : _previewTiles) {
        slot->setPipe(pickRandomPiece());
    }
    for (const auto& slot : _selectableTiles) {
        slot->setPipe(pickRandomPiece());
    }
}

void RandomSelectableTileSelector::replaceAllTiles()
{
    // Slots pair up by index; if one row is longer, its surplus slots keep their pieces.
    const std::size_t n = std::min(_previewTiles.size(), _selectableTiles.size());
    for (std::size_t k = 0; k < n; ++k) {
        // The selectable slot takes its partner's kind before the partner gets a new one; the
        // other order would lose the previewed piece.
        _selectableTiles[k]->setPipe(_previewTiles[k]->pipe->type);
        _previewTiles[k]->setPipe(pickRandomPiece());
        // The slides are started on the slots themselves and the panel's mode stays as it is, so
        // they do not block a pick.
        _previewTiles[k]->slideQueue();
        _selectableTiles[k]->slideIn();
    }
}

std::shared_ptr<UITile> RandomSelectableTileSelector::uiEntryPoint() const
{
    return _selectableTiles.empty() ? nullptr : _selectableTiles.back();
}

void RandomSelectableTileSelector::pressSelectable(platform::MouseEvent& event)
{
    if (_mode != IDLE) {
        return;
    }
    for (std::size_t k = 0; k < _selectableTiles.size(); ++k) {
        // The listener sits on the slot, so currentTarget is the slot even if the press began on
        // something inside it. While idle, a new press replaces the earlier selection.
        if (event.currentTarget() == _selectableTiles[k].get()) {
            _selectedIndex = int(k);
        }
    }
}

void RandomSelectableTileSelector::pressPreview(platform::MouseEvent& /*event*/)
{
    // A preview cannot be picked: the press is answered with a sound and a remark, and the
    // selection stays as it was.
    PipeSounds::instance().play("badTouch", 1, 1);
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->say(IPlayScreen::Speaker::Boss, "pipePreview");
    }
}

void RandomSelectableTileSelector::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Keeps the panel alive to the end of this method, even if the teardown drops the last other
    // reference.
    auto keep = weak_from_this().lock();
    for (const auto& slot : _selectableTiles) {
        // The listeners come off while the lists still hold the slots; after the clear below they
        // could no longer be reached from here.
        slot->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                  &RandomSelectableTileSelector::pressSelectable);
    }
    for (const auto& slot : _previewTiles) {
        slot->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &RandomSelectableTileSelector::pressPreview);
    }
    // Still needed for a panel that was never on the stage, since otherwise setUp has already
    // removed it.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &RandomSelectableTileSelector::setUp);
    _selectableTiles.clear();
    _previewTiles.clear();
    _backing.clear();
    _previewClip.reset();
    _selectableClip.reset();
    grid.reset();
    GeneralUtils::smartDestroy(this);
    platform::Sprite::destroy();
}

// The generator.

std::string RandomSelectableTileSelector::blockReservoirs(const std::string& kind)
{
    const auto blocked = GameSettings::blockResevoirsOnLevels();
    // On a level outside the list the kind passes unchanged. On a listed one a reservoir becomes
    // the plain straight piece of the same direction, so it still suits the place it was chosen
    // for.
    if (std::find(blocked.begin(), blocked.end(), SessionInfo::instance()->levelName) == blocked.end()) {
        return kind;
    }
    if (kind == PipeTypes::VERTICAL_RESEVOIR) {
        return PipeTypes::VERTICAL;
    }
    if (kind == PipeTypes::HORIZONTAL_RESEVOIR) {
        return PipeTypes::HORIZONTAL;
    }
    return kind;
}

std::string RandomSelectableTileSelector::pickRandomPiece()
{
    const auto& all = PipeTypes::TILES_FOR_PIPE_PANEL;
    if (FlowController::instance()->isChainComplete()) {
        // A complete chain needs nothing more, so the draw is open to every kind of the panel list
        // and ignores what the panel already shows.
        return blockReservoirs(ArrayUtils::pickRandom(all).value_or(PipeTypes::HORIZONTAL));
    }
    // The kind of a broken piece goes out as it is, past blockReservoirs, so a broken reservoir
    // can be matched even on a level that blocks reservoirs.
    if (std::string broken = getPipeTypeForBreaksInChain(); broken != PipeTypes::NONE) {
        return broken;
    }
    // The first try keeps to the tiles rated safest. NONE can mean that no route exists or that
    // the panel already covers what the route needs; in both cases a second try allows any
    // buildable tile.
    std::string kind = pickTypeBasedOnUsersChain(&TileUtils::isTileSafestForBuilding);
    if (kind == PipeTypes::NONE) {
        kind = pickTypeBasedOnUsersChain(&TileUtils::isTileBuildable);
    }
    if (kind == PipeTypes::NONE) {
        // Pure chance, with no discount for the panel; the horizontal piece stands in should the
        // list be empty.
        kind = ArrayUtils::pickRandom(all).value_or(PipeTypes::HORIZONTAL);
    }
    return blockReservoirs(kind);
}

std::array<int, 8> RandomSelectableTileSelector::getPipeTypeCountsFromHUD() const
{
    std::array<int, 8> counts{};
    const auto& order = PipeTypes::FREQUENCY_ORDER;
    auto count = [&](const std::vector<std::shared_ptr<UITile>>& slots) {
        for (const auto& slot : slots) {
            if (!slot || !slot->pipe) {
                continue;
            }
            const auto at = std::find(order.begin(), order.end(), slot->pipe->type);
            // Entry k counts the kind at place k of the frequency order: two pieces of the third
            // kind give counts[2] = 2. Kinds missing from the order or past its eighth place are
            // left out, which keeps the index inside the array.
            if (at != order.end() && at - order.begin() < 8) {
                ++counts[std::size_t(at - order.begin())];
            }
        }
    };
    count(_previewTiles);
    count(_selectableTiles);
    return counts;
}

void RandomSelectableTileSelector::discount(std::vector<std::string>& candidates) const
{
    const auto counts = getPipeTypeCountsFromHUD();
    for (std::size_t k = 0; k < counts.size() && k < PipeTypes::FREQUENCY_ORDER.size(); ++k) {
        // One removal per piece on the panel, whether preview or selectable, so needs already met
        // there are not offered again. The list may end up empty, and the callers then return
        // NONE.
        for (int c = 0; c < counts[k]; ++c) {
            ArrayUtils::removeItem(PipeTypes::FREQUENCY_ORDER[k], candidates);
        }
    }
}

std::string RandomSelectableTileSelector::getPipeTypeForBreaksInChain() const
{
    if (!grid) {
        return PipeTypes::NONE;
    }
    std::vector<std::string> candidates;
    for (const auto& tile : grid->getChain()) {
        if (tile->pipe && tile->pipe->isBroken) {
            // One entry per broken tile: a kind broken in two places is listed twice, and a single
            // such piece on the panel leads to one removal call, not two.
            candidates.push_back(tile->pipe->type);
        }
    }
    discount(candidates);
    return ArrayUtils::pickRandom(candidates).value_or(PipeTypes::NONE);
}

std::shared_ptr<Tile> RandomSelectableTileSelector::getEndOfStartChain() const
{
    if (!grid) {
        return nullptr;
    }
    const auto chain = grid->getChain();
    // Before the first piece is joined on there is no chain, and the start tile serves as its end.
    return chain.empty() ? grid->startTile : chain.back();
}

// Works out which kinds the route from the chain's end to the end tile still lacks, and draws one.
// `entry` follows the gas: it is the side by which the gas enters the tile in hand, and together
// with the side it leaves by it gives the kind needed there. `walkable` says which tiles the route
// may enter. The path finder must have been set up over this same grid, since its search throws
// otherwise.
std::string
RandomSelectableTileSelector::pickTypeBasedOnUsersChain(const std::function<bool(const Tile&)>& walkable) const
{
    if (!grid || !grid->endTile || FlowController::instance()->isChainComplete()) {
        return PipeTypes::NONE;
    }
    auto current = getEndOfStartChain();
    if (!current) {
        return PipeTypes::NONE;
    }
    int entry = 0;
    // This tile has no fill that tells where the gas comes in, so the start record gives the side,
    // or 0 if there is no record.
    if (!hasPiece(*current) || !current->pipe->fillConfig) {
        const auto start = StartCollection::getDefinition(grid->startType);
        entry = start ? start->startDirection : 0;
    } else if (current != grid->endTile) {
        const int exit = current->pipe->fillConfig->exit;
        const auto offset = TileUtils::getOffsetForDirection(exit);
        if (!offset) {
            return PipeTypes::NONE;
        }
        const auto next = grid->getTileByIndex(current->tileI + int(offset->x), current->tileJ + int(offset->y));
        // The chain points off the board, so there is nothing to extend; the caller falls back on
        // its next source.
        if (!next) {
            return PipeTypes::NONE;
        }
        if (next->canBuildOnTile()) {
            // Gas that leaves by side 1 enters the next tile by the opposite side, 1 + 2 = 3. The
            // route begins on that next tile, since the chain's end already has its piece.
            entry = TileUtils::wrapDirection(exit + 2);
            current = next;
        } else {
            // The route then starts on the chain's end itself, which the gas enters by its own fill.
            entry = current->pipe->fillConfig->start;
        }
    } else {
        entry = current->pipe->fillConfig->start;
    }

    auto finder = PathFinder::instance();
    const bool show = DebugSettings::showPieceSelectionPaths;
    if (show) {
        // The flag is shared by all searches, so it is on for this one call only; otherwise later
        // routes of other callers would be drawn too.
        PathFinder::debug = true;
    }
    const auto route = finder->pathTo(*current, *grid->endTile, walkable);
    if (show) {
        PathFinder::debug = false;
    }
    if (!route || route->empty()) {
        return PipeTypes::NONE;
    }

    std::vector<std::string> candidates;
    PathFinder::TilePath marked;
    auto c = route->front();
    // Pairs a tile with the one after it to learn its exit. The last tile has no successor and is
    // handled after the loop; a route of one tile skips the loop altogether.
    for (std::size_t at = 1; at < route->size(); ++at) {
        const auto& n = (*route)[at];
        const int exit = TileUtils::getSideFromTiles(*c, *n);
        std::string kind = TileUtils::getTypeFromFillStartAndEnd(entry, exit, NO_RESERVOIRS);
        const std::string held = c->pipe ? c->pipe->type : PipeTypes::NONE;
        bool skip = false;
        for (const auto& [plain, reservoir] :
             {std::pair{PipeTypes::VERTICAL, PipeTypes::VERTICAL_RESEVOIR},
              std::pair{PipeTypes::HORIZONTAL, PipeTypes::HORIZONTAL_RESEVOIR}}) {
            if (kind != plain) {
                continue;
            }
            // A reservoir already lying on a straight stretch does the job, so the tile needs
            // nothing. Once the roll below has turned the wanted kind into a reservoir, a plain
            // straight piece counts as fitting as well; without that, a tile with a working pipe
            // would ask for a new one.
            skip = held == reservoir;
            if (MathUtils::percentChance(GameSettings::resevoirPipeChance)) {
                kind = reservoir;
                skip = skip || held == plain;
            }
            break;
        }
        // Bends arrive here with skip still false, so for them only an exact match means that
        // nothing is needed.
        if (kind != held && !skip) {
            candidates.push_back(kind);
            marked.push_back(c);
        }
        // A tile left by side 1 gives the next one entry 3. If that one is left by 1 as well, the
        // pair stays 3 and 1, so a straight run keeps asking for the same kind.
        entry = TileUtils::wrapDirection(exit + 2);
        c = n;
    }
    if (const auto end = EndCollection::getDefinition(grid->endType)) {
        // The end record supplies the exit that a following tile would have given. There is no
        // roll for a reservoir on this last tile.
        const std::string kind = TileUtils::getTypeFromFillStartAndEnd(entry, end->exitDirection, NO_RESERVOIRS);
        const std::string held = c->pipe ? c->pipe->type : PipeTypes::NONE;
        if (kind != held) {
            candidates.push_back(kind);
            marked.push_back(c);
        }
    }
    if (show) {
        // Replaces the route that pathTo has drawn by just the tiles that asked for a piece, as
        // they stood before the discount.
        PathFinder::showPath(marked);
    }
    // A kind needed on several tiles is listed several times, so it can remain on offer after the
    // panel's pieces are taken off. If nothing remains, NONE sends pickRandomPiece on to its next
    // source.
    discount(candidates);
    return ArrayUtils::pickRandom(candidates).value_or(PipeTypes::NONE);
}

} // namespace zozizav
