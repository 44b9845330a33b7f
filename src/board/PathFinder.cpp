/*
 * Answers route questions on a node table laid over the board, one record per cell. A search marks
 * the nodes in place with costs, list membership and parent links, and pathOf turns the parent
 * links into a list of tiles at the end. pathTo keeps taking the open node with the lowest cost so
 * far plus estimate, while pathToEdge spreads first in, first out and stops at the first missing
 * neighbour. The marks stay in the table after a search, so a new one has to call resetNodes
 * before it relies on them.
 */
#include "board/PathFinder.hpp"

#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "board/TileConstants.hpp"
#include "board/TileSides.hpp"
#include "board/TileUtils.hpp"
#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "settings/PlatformSettings.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace zozizav {

namespace {
// Added to the threat of the tile being entered: for equal threats a joined step costs least, bare
// ground one more and a closed side two more.
constexpr int JOINED = 0;
constexpr int OPEN_GROUND = 1;
constexpr int AGAINST_A_CLOSED_SIDE = 2;

constexpr std::uint32_t FIRST_SQUARE = 0x00FF00;
constexpr std::uint32_t LAST_SQUARE = 0x0000FF;
constexpr std::uint32_t MIDDLE_SQUARE = 0x000000;
constexpr double SQUARE_ALPHA = 0.5;

// A tile can own a pipe that shows no piece, so a non-null pipe alone is not enough.
bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }

int estimate(const Tile& from, const Tile& goal)
{
    // Counts side steps, as there are no diagonal moves: from (1, 2) to (4, 0) gives 3 + 2 = 5.
    return std::abs(goal.tileI - from.tileI) + std::abs(goal.tileJ - from.tileJ);
}
} // namespace

void PathFinder::init(const Grid& grid)
{
    // std::max keeps a negative size from turning into a huge unsigned one. A board of zero width
    // leaves the table empty, which nodeOf reports as a search before init.
    _nodes.assign(std::size_t(std::max(grid.tileWidth, 0)), {});
    for (int i = 0; i < grid.tileWidth; ++i) {
        auto& column = _nodes[std::size_t(i)];
        column.resize(std::size_t(std::max(grid.tileHeight, 0)));
        for (int j = 0; j < grid.tileHeight; ++j) {
            // A null tile is stored as it is; neighbour then treats the cell like a place off the
            // board.
            column[std::size_t(j)].tile = grid.getTileByIndex(i, j);
        }
    }
}

void PathFinder::destroy()
{
    // Holds a reference across release, which may drop the last other one while this method is
    // still running.
    auto keep = _instance.ifAny();
    for (auto& column : _nodes) {
        for (auto& node : column) {
            node.destroy();
        }
    }
    _nodes.clear();
    _instance.release(this);
}

PathFinder::Node& PathFinder::nodeOf(const Tile& tile)
{
    if (_nodes.empty()) {
        throw std::logic_error("PathFinder: a search before init");
    }
    const auto i = std::size_t(tile.tileI);
    const auto j = std::size_t(tile.tileJ);
    // The sign checks come before any indexing, since a negative index cast to size_t becomes a
    // huge number. Comparing addresses also rejects a tile of another board that has the same
    // indices.
    if (tile.tileI < 0 || tile.tileJ < 0 || i >= _nodes.size() || j >= _nodes[i].size() ||
        _nodes[i][j].tile.get() != &tile) {
        throw std::logic_error("PathFinder: the tile is not on the board it was given");
    }
    return _nodes[i][j];
}

PathFinder::Node* PathFinder::neighbour(const Node& node, int side)
{
    const int i = node.tile->tileI + TileConstants::iDirections[std::size_t(side)];
    const int j = node.tile->tileJ + TileConstants::jDirections[std::size_t(side)];
    if (i < 0 || j < 0 || std::size_t(i) >= _nodes.size() || std::size_t(j) >= _nodes[std::size_t(i)].size()) {
        return nullptr;
    }
    // Pointers into the table stay valid during a search because only init and destroy change its
    // size.
    Node& next = _nodes[std::size_t(i)][std::size_t(j)];
    return next.tile ? &next : nullptr;
}

void PathFinder::resetNodes()
{
    for (auto& column : _nodes) {
        for (auto& node : column) {
            // A parent left from an earlier search would make pathOf run on into that old route,
            // and a threat left over would price the board as it was then.
            node.parent = nullptr;
            node.costFromStart = 0;
            node.costToGoal = 0;
            node.list = Node::List::None;
            node.threat.reset();
        }
    }
}

// `side` is the side of `from` that faces `into`: the index of the neighbour's offset.
int PathFinder::stepCost(Node& from, Node& into, int side)
{
    if (!into.threat) {
        into.threat = into.tile->calculateThreat();
    }
    const Tile& a = *from.tile;
    const Tile& b = *into.tile;
    const bool aPiece = hasPiece(a);
    const bool bPiece = hasPiece(b);
    int join = OPEN_GROUND;
    // With pieces on both tiles their kinds decide and `side` plays no part; with a single piece,
    // what counts is whether the gas can pass its side that faces the other tile.
    if (aPiece && bPiece) {
        join = TileUtils::canPipesConnect(a.pipe->type, b.pipe->type) ? JOINED : AGAINST_A_CLOSED_SIDE;
    } else if (aPiece) {
        const bool leaves = a.pipe->config && a.pipe->config->getFillByEnd(side) != FillTypes::NONE;
        join = leaves ? JOINED : AGAINST_A_CLOSED_SIDE;
    } else if (bPiece) {
        // Side 1 of `from` touches side 1 + 2 = 3 of `into`.
        const int facing = TileUtils::wrapDirection(side + 2);
        const bool enters = b.pipe->config && b.pipe->config->getFillByStart(facing) != FillTypes::NONE;
        join = enters ? JOINED : AGAINST_A_CLOSED_SIDE;
    }
    // A threat of 4 entered against a closed side costs 4 + 2 = 6, and through joined pipes 4 + 0
    // = 4.
    return *into.threat + join;
}

PathFinder::TilePath PathFinder::pathOf(const Node& node) const
{
    TilePath path;
    // Both searches leave the start's parent null, which ends this walk. The tiles come out last
    // first, hence the reversal.
    for (const Node* at = &node; at; at = at->parent) {
        path.push_back(at->tile);
    }
    std::reverse(path.begin(), path.end());
    if (debug) {
        showPath(path);
    }
    return path;
}

std::optional<PathFinder::TilePath> PathFinder::pathTo(const Tile& from, const Tile& to, const Accept& accept)
{
    Node& start = nodeOf(from);
    Node& goal = nodeOf(to);
    if (&start == &goal) {
        // Even a route of one tile needs the reset, because pathOf follows a parent that an
        // earlier search may have set.
        resetNodes();
        return pathOf(start);
    }
    // The goal can only be reached by entering it.
    if (!accept(*goal.tile)) {
        return std::nullopt;
    }
    resetNodes();

    // Holds pointers to nodes, so a cost lowered in place is seen by the next sort without
    // touching the list.
    std::vector<Node*> open;
    Node* current = &start;
    current->costToGoal = estimate(from, to);
    // The goal ends the search when it is taken from the open list, not when it is first seen, so
    // a cheaper way into it can still replace the first one.
    while (current != &goal) {
        for (int side : TileSides::ALL_SIDES) {
            Node* next = neighbour(*current, side);
            // The start can never be reached more cheaply, so it is not asked about again.
            if (!next || next == &start || !accept(*next->tile)) {
                continue;
            }
            const double g = current->costFromStart + stepCost(*current, *next, side);
            const double h = estimate(*next->tile, to);
            if (next->list != Node::List::None) {
                // A better route is taken over in place; a closed node is never opened again.
                if (next->totalCost() > g + h) {
                    next->costFromStart = g;
                    next->costToGoal = h;
                    next->parent = current;
                }
                continue;
            }
            next->costFromStart = g;
            next->costToGoal = h;
            next->parent = current;
            next->list = Node::List::Open;
            open.push_back(next);
        }
        current->list = Node::List::Closed;
        if (open.empty()) {
            return std::nullopt;
        }
        // Stable, so that among equal costs the node queued first goes first, every run.
        std::stable_sort(open.begin(), open.end(),
                         [](const Node* a, const Node* b) { return a->totalCost() < b->totalCost(); });
        current = open.front();
        open.erase(open.begin());
    }
    return pathOf(goal);
}

std::optional<PathFinder::TilePath> PathFinder::pathToEdge(const Tile& from, const Accept& accept)
{
    Node& start = nodeOf(from);
    resetNodes();
    std::vector<Node*> queue{&start};
    start.list = Node::List::Open;
    // An index rather than an iterator, since push_back may move the queue's storage during the
    // loop.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        Node* current = queue[head];
        for (int side : TileSides::ALL_SIDES) {
            Node* next = neighbour(*current, side);
            // No neighbour means the border or a gap in the board. Tiles leave the queue in order
            // of distance, so the first one found here is as near as any; a start at the border
            // returns alone.
            if (!next) {
                return pathOf(*current);
            }
            // Queued or done nodes first, so that the start tile is never asked about.
            if (next->list != Node::List::None || !accept(*next->tile)) {
                continue;
            }
            next->parent = current;
            next->list = Node::List::Open;
            queue.push_back(next);
        }
        current->list = Node::List::Closed;
    }
    return std::nullopt;
}

std::optional<PathFinder::TilePath> PathFinder::pathFromEdge(const Tile& from, const Accept& accept)
{
    auto path = pathToEdge(from, accept);
    if (path) {
        std::reverse(path->begin(), path->end());
    }
    return path;
}

void PathFinder::showPath(const TilePath& tiles)
{
    // The shared list is emptied before the squares are destroyed, so it does not hold a destroyed
    // square in the meantime.
    auto old = std::move(_showChainClips);
    _showChainClips.clear();
    for (const auto& square : old) {
        square->destroy();
    }
    const double side = PlatformSettings::TILE_WIDTH;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const auto& tile = tiles[k];
        // Squares go on the tile's own parent, so the tile's x and y fit them unchanged; a tile
        // that is not on display is skipped.
        platform::DisplayObjectContainer* screen = tile ? tile->parent() : nullptr;
        if (!screen) {
            continue;
        }
        const std::uint32_t colour = k == 0 ? FIRST_SQUARE : k + 1 == tiles.size() ? LAST_SQUARE : MIDDLE_SQUARE;
        auto square = std::make_shared<platform::Shape>();
        square->setMouseEnabled(false);
        square->graphics().beginFill(colour, SQUARE_ALPHA);
        square->graphics().drawRect(0, 0, side, side);
        square->graphics().endFill();
        square->setPosition(tile->x(), tile->y());
        screen->addChild(square);
        _showChainClips.push_back(std::move(square));
    }
}

} // namespace zozizav
