/*
 * Answers questions about tiles, sides and pipe kinds from its arguments, the catalogs and, for
 * the start tile, the running screen. Neighbour searches go through cellAt, which drops whatever
 * lies off the table. Side numbers 0 to 3 link the rest: they index the offset arrays, come out of
 * exact angles and, turned by two, match the exit of one pipe to the opening of another.
 */
#include "board/TileUtils.hpp"

#include "board/IPlayScreen.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/TileConstants.hpp"
#include "board/TileSides.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/EffectTypes.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "utils/MathUtils.hpp"

#include <algorithm>

namespace zozizav {

namespace {
constexpr double EDGE_MARGIN = 100;

// A missing pipe and a pipe of kind NONE both mean an empty tile.
bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }
} // namespace

// The start tile is recognised by address, not by its indexes. With no running screen or grid that
// test is skipped and canBuildOnTile alone decides.
bool TileUtils::isTileBuildable(const Tile& tile)
{
    if (!tile.canBuildOnTile()) {
        return false;
    }
    const IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (grid && grid->startTile.get() == &tile && hasPiece(tile) && tile.pipe->fillConfig) {
        return false;
    }
    return true;
}

bool TileUtils::isTileSafestForBuilding(const Tile& tile)
{
    // Tested first, so a broken pipe gives true whatever the terrain or the effects say.
    if (tile.pipe && tile.pipe->isBroken) {
        return true;
    }
    return isTileBuildable(tile);
}

bool TileUtils::isTraversable(const Tile& tile)
{
    if (hasPiece(tile)) {
        return false;
    }
    return isTraversableIgnoringPipes(tile);
}

// A tile without terrain counts as walkable.
bool TileUtils::isTraversableIgnoringPipes(const Tile& tile) { return !tile.terrain || tile.terrain->isTraversable(); }

bool TileUtils::hasPeople(const Tile& tile)
{
    for (const std::string* kind :
         {&EffectTypes::CHILDREN_PLAYING, &EffectTypes::CHILDREN_PLAYING_SECOND_TILE,
          &EffectTypes::PROTESTERS_30_SECONDS, &EffectTypes::PROTESTERS_20_SECONDS,
          &EffectTypes::PROTESTERS_10_SECONDS}) {
        if (tile.hasEffect(*kind)) {
            return true;
        }
    }
    return false;
}

// The first index is the column. Each column's own length is checked, so columns may differ in
// length, and a cell that holds null looks to callers the same as one off the table.
std::shared_ptr<Tile> TileUtils::cellAt(const TileTable& tiles, int i, int j)
{
    if (i < 0 || j < 0 || std::size_t(i) >= tiles.size()) {
        return nullptr;
    }
    const auto& column = tiles[std::size_t(i)];
    if (std::size_t(j) >= column.size()) {
        return nullptr;
    }
    return column[std::size_t(j)];
}

// Missing neighbours are left out, not stored as null, so a position in the list is not a side
// number. On a board of several columns and rows, tile (0,0) gives right then down, at positions 0
// and 1.
std::vector<std::shared_ptr<Tile>> TileUtils::getConnected(const Tile& tile, const TileTable& tiles)
{
    std::vector<std::shared_ptr<Tile>> list;
    for (std::size_t k = 0; k < 4; ++k) {
        if (auto next = cellAt(tiles, tile.tileI + TileConstants::iDirections[k],
                               tile.tileJ + TileConstants::jDirections[k])) {
            list.push_back(std::move(next));
        }
    }
    return list;
}

// Shortened in the same way: tile (0,0) has at most one diagonal neighbour, (1,1).
std::vector<std::shared_ptr<Tile>> TileUtils::getConnectedDiagonals(const Tile& tile, const TileTable& tiles)
{
    std::vector<std::shared_ptr<Tile>> list;
    for (std::size_t k = 0; k < 4; ++k) {
        if (auto next = cellAt(tiles, tile.tileI + TileConstants::iDiagonalDirections[k],
                               tile.tileJ + TileConstants::jDiagonalDirections[k])) {
            list.push_back(std::move(next));
        }
    }
    return list;
}

bool TileUtils::checkNeighboursForTerrainType(const Tile& tile, const std::vector<std::string>& kinds,
                                              const TileTable& tiles, bool diagonals)
{
    // Can dereference the tile unchecked because the neighbour lists hold no nulls; only the
    // terrain may be missing.
    auto matches = [&kinds](const std::shared_ptr<Tile>& other) {
        return other->terrain && std::find(kinds.begin(), kinds.end(), other->terrain->type) != kinds.end();
    };
    const auto sides = getConnected(tile, tiles);
    if (std::any_of(sides.begin(), sides.end(), matches)) {
        return true;
    }
    if (!diagonals) {
        return false;
    }
    // Reached only when no side matched. The tile's own terrain is not looked at in either pass.
    const auto corners = getConnectedDiagonals(tile, tiles);
    return std::any_of(corners.begin(), corners.end(), matches);
}

// Lets callers add or subtract sides freely: the side opposite BOTTOM is 3 + 2 = 5, which folds to
// 1, TOP, and -1 folds to 3.
int TileUtils::wrapDirection(int direction)
{
    while (direction < 0) {
        direction += 4;
    }
    while (direction > 3) {
        direction -= 4;
    }
    return direction;
}

// The offset is a step in cells, not in screen units: side 1 gives (0, -1). A side outside 0 to 3
// gives nullopt and is not wrapped.
std::optional<platform::Point> TileUtils::getOffsetForDirection(int side)
{
    if (side < 0 || side > 3) {
        return std::nullopt;
    }
    const auto k = std::size_t(side);
    return platform::Point{double(TileConstants::iDirections[k]), double(TileConstants::jDirections[k])};
}

int TileUtils::getSideFromTiles(const Tile& a, const Tile& b)
{
    return getSideFromAngle(MathUtils::pointsToDegree(a.centerX(), a.centerY(), b.centerX(), b.centerY()));
}

// There is no tolerance and no folding of angles, so 89.9, -90 and 360 all give -1.
int TileUtils::getSideFromAngle(double angle)
{
    if (angle == 0) {
        return TileSides::LEFT;
    }
    if (angle == 90) {
        return TileSides::TOP;
    }
    if (angle == 180) {
        return TileSides::RIGHT;
    }
    if (angle == 270) {
        return TileSides::BOTTOM;
    }
    return -1;
}

// Follows each fill of A from its entry side to its exit and asks whether B has a fill ending on
// the facing side. A fill entering LEFT and leaving RIGHT gives 2 + 2 = 4, folded to 0, so B needs
// one that ends on LEFT. An unknown kind connects to nothing.
bool TileUtils::canPipesConnect(const std::string& kindA, const std::string& kindB)
{
    const auto a = PipeCollection::getDefinition(kindA);
    const auto b = PipeCollection::getDefinition(kindB);
    if (!a || !b) {
        return false;
    }
    for (int side : TileSides::ALL_SIDES) {
        const std::string& entering = a->getFillByStart(side);
        if (entering == FillTypes::NONE) {
            continue;
        }
        const auto fill = FillCollection::getDefinition(entering);
        if (fill && b->getFillByEnd(wrapDirection(fill->exit + 2)) != FillTypes::NONE) {
            return true;
        }
    }
    return false;
}

// The first match in catalog order wins, so kindsToSkip is how a caller reaches a later one.
// Direction matters: start 0 with exit 2 is a different search from start 2 with exit 0.
std::string TileUtils::getTypeFromFillStartAndEnd(int start, int exit, const std::vector<std::string>& kindsToSkip)
{
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        if (fill->start != start || fill->exit != exit) {
            continue;
        }
        if (std::find(kindsToSkip.begin(), kindsToSkip.end(), fill->tileType) != kindsToSkip.end()) {
            continue;
        }
        return fill->tileType;
    }
    return PipeTypes::NONE;
}

bool TileUtils::isReplaceablePipe(const std::string& existingKind, const std::string& newKind)
{
    if (existingKind == newKind) {
        return true;
    }
    // Tests both directions, so a plain piece may give way to its reservoir and a reservoir to its
    // plain piece. A horizontal piece does not pair with a vertical reservoir.
    auto pair = [&](const std::string& plain, const std::string& reservoir) {
        return (existingKind == plain && newKind == reservoir) || (existingKind == reservoir && newKind == plain);
    };
    return pair(PipeTypes::HORIZONTAL, PipeTypes::HORIZONTAL_RESEVOIR) ||
           pair(PipeTypes::VERTICAL, PipeTypes::VERTICAL_RESEVOIR);
}

// Keeps the order of the path, one point per tile. The entries must not be null, while an empty
// path gives an empty list.
std::vector<platform::Point> TileUtils::convertTilePathToPointPath(const std::vector<std::shared_ptr<Tile>>& path,
                                                                  double offsetX, double offsetY)
{
    std::vector<platform::Point> points;
    points.reserve(path.size());
    for (const auto& tile : path) {
        points.push_back({tile->x() + offsetX, tile->y() + offsetY});
    }
    return points;
}

double TileUtils::getTileDistance(const Tile& a, const Tile& b)
{
    return MathUtils::pointDistance(a.centerX(), a.centerY(), b.centerX(), b.centerY()) / PlatformSettings::TILE_WIDTH;
}

// Measures from the tile's centre to one point beyond each border. For a tile on the board the
// margin adds the same amount to all four distances, so it does not change which edge is nearest.
platform::Point TileUtils::findClosestEdge(const Tile& tile)
{
    const double left = PlatformSettings::GRID_X;
    const double top = PlatformSettings::GRID_Y;
    const double right = left + GameConstants::GRID_TILES_WIDE * PlatformSettings::TILE_WIDTH;
    const double bottom = top + GameConstants::GRID_TILES_HIGH * PlatformSettings::TILE_WIDTH;
    const double cx = tile.centerX();
    const double cy = tile.centerY();
    const platform::Point candidates[] = {
        {left - EDGE_MARGIN, cy}, {right + EDGE_MARGIN, cy}, {cx, top - EDGE_MARGIN}, {cx, bottom + EDGE_MARGIN}};

    platform::Point best = candidates[0];
    double bestDistance = MathUtils::pointDistance(cx, cy, best.x, best.y);
    for (std::size_t k = 1; k < 4; ++k) {
        const platform::Point& p = candidates[k];
        const double distance = MathUtils::pointDistance(cx, cy, p.x, p.y);
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        } else if (distance == bestDistance && MathUtils::fiftyFifty()) {
            // The coin is tossed only on an exact tie, and bestDistance already holds the right
            // value. With several ties later candidates are favoured: if all four are equal, the
            // chances are 1/8, 1/8, 1/4 and 1/2 in array order.
            best = p;
        }
    }
    return best;
}

} // namespace zozizav
