/*
 * Checks the helpers that answer questions about tiles and pieces: neighbours and their terrain,
 * sides and directions, distances and paths, which piece kinds join or stand in for each other,
 * and the way off the board. Tile questions are put to an empty Board, whose columns run from 0 to
 * 10 and rows from 0 to 9. Piece questions work on kind names, so the catalogs are filled before
 * them. Where two answers are equally good, the test feeds the board's random source to fix the
 * outcome.
 */
#include "kit/BoardKit.hpp"

#include "board/TileSides.hpp"
#include "board/TileUtils.hpp"
#include "settings/PlatformSettings.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;
using S = TileSides;

namespace {
using Cells = std::vector<std::pair<int, int>>;

// Turns tiles into column and row pairs in the order given, so comparing the result checks the
// order of the neighbours as well as which they are.
Cells cellsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    Cells cells;
    for (const auto& t : tiles) {
        cells.emplace_back(t->tileI, t->tileJ);
    }
    return cells;
}
} // namespace

TEST(TileUtils, NeighboursInTheirFixedOrderAndOnlyOnTheBoard)
{
    Board board;
    const auto& tiles = board.grid->tiles;
    // Side neighbours come as left, top, right, bottom, and those off the board are left out, not
    // returned as null. Corner neighbours run clockwise from the top left.
    EXPECT_EQ(cellsOf(TileUtils::getConnected(board.tile(0, 0), tiles)), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(cellsOf(TileUtils::getConnectedDiagonals(board.tile(0, 0), tiles)), (Cells{{1, 1}}));
    EXPECT_EQ(cellsOf(TileUtils::getConnected(board.tile(4, 4), tiles)), (Cells{{3, 4}, {4, 3}, {5, 4}, {4, 5}}));
    EXPECT_EQ(cellsOf(TileUtils::getConnectedDiagonals(board.tile(4, 4), tiles)),
              (Cells{{3, 3}, {5, 3}, {5, 5}, {3, 5}}));
    EXPECT_EQ(cellsOf(TileUtils::getConnected(board.tile(10, 9), tiles)), (Cells{{9, 9}, {10, 8}}));

    board.ground(5, 4, TerrainTypes::BARN2);
    board.ground(6, 5, TerrainTypes::CHURCH);
    const std::vector<std::string> church = {TerrainTypes::CHURCH};
    EXPECT_TRUE(TileUtils::checkNeighboursForTerrainType(board.tile(4, 4), {TerrainTypes::BARN2}, tiles));
    // (6, 5) touches (5, 4) at a corner, so the church is found once the last argument lets
    // corners count.
    EXPECT_FALSE(TileUtils::checkNeighboursForTerrainType(board.tile(5, 4), church, tiles));
    EXPECT_TRUE(TileUtils::checkNeighboursForTerrainType(board.tile(5, 4), church, tiles, true));
    // The tile's own terrain is not looked at.
    EXPECT_FALSE(TileUtils::checkNeighboursForTerrainType(board.tile(6, 5), church, tiles, true));
}

TEST(TileUtils, SidesAndDirections)
{
    // Directions wrap in steps of four: -2 + 4 = 2 and 7 - 4 = 3. A plain % would not do for the
    // first, because in C++ -2 % 4 is -2.
    EXPECT_EQ(TileUtils::wrapDirection(-2), 2);
    EXPECT_EQ(TileUtils::wrapDirection(7), 3);
    EXPECT_EQ(TileUtils::wrapDirection(S::BOTTOM + 2), S::TOP);
    EXPECT_EQ(TileUtils::getOffsetForDirection(S::TOP), (platform::Point{0, -1}));
    EXPECT_EQ(TileUtils::getOffsetForDirection(S::RIGHT), (platform::Point{1, 0}));
    // 4 is one past the last side and is not wrapped here; the answer is an empty optional.
    EXPECT_FALSE(TileUtils::getOffsetForDirection(4).has_value());
    EXPECT_EQ(TileUtils::getSideFromAngle(45), -1);

    Board board;
    struct Case {
        std::pair<int, int> a, b;
        int side;
    };
    // The side is the one on which b lies as seen from a, at whatever distance along the row or
    // column. Tiles in neither the same row nor the same column give -1, and a tile compared with
    // itself gives LEFT.
    const Case cases[] = {
        {{3, 3}, {3, 3}, S::LEFT}, {{3, 3}, {0, 3}, S::LEFT},   {{3, 3}, {6, 3}, S::RIGHT},
        {{3, 3}, {3, 1}, S::TOP},  {{3, 3}, {3, 9}, S::BOTTOM}, {{3, 3}, {4, 4}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileUtils::getSideFromTiles(board.tile(c.a.first, c.a.second), board.tile(c.b.first, c.b.second)),
                  c.side)
            << c.b.first << ", " << c.b.second;
    }
    // Distance is counted in tiles, not pixels: one column and one row apart is the square root of
    // 2.
    EXPECT_DOUBLE_EQ(TileUtils::getTileDistance(board.tile(0, 0), board.tile(1, 1)), std::sqrt(2.0));
    // The two offsets move each point from the tile's corner to its centre. The half width serves
    // both ways, and the check below against centerX and centerY holds it to that.
    const auto points = TileUtils::convertTilePathToPointPath({board.tilePtr(0, 0), board.tilePtr(2, 1)},
                                                             PlatformSettings::TILE_HALF_WIDTH,
                                                             PlatformSettings::TILE_HALF_WIDTH);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[1], (platform::Point{board.tile(2, 1).centerX(), board.tile(2, 1).centerY()}));
}

TEST(TileUtils, WhichPiecesFaceEachOtherAndWhichReplaceEachOther)
{
    boardkit::fillCatalogs();
    struct Connect {
        const std::string& a;
        const std::string& b;
        bool connect;
    };
    // Two pieces connect when one is open on a side and the other on the opposite side. A left-up
    // bend fits a right-down bend that way, while two left-up bends have no opposite openings.
    const Connect connects[] = {
        {P::HORIZONTAL, P::HORIZONTAL, true},     {P::HORIZONTAL, P::VERTICAL, false},
        {P::VERTICAL, P::VERTICAL, true},         {P::BEND_LEFT_UP, P::BEND_RIGHT_DOWN, true},
        {P::BEND_LEFT_UP, P::BEND_LEFT_UP, false}, {P::BEND_UP_RIGHT, P::BEND_DOWN_LEFT, true},
        {P::HORIZONTAL_RESEVOIR, P::HORIZONTAL, true}, {P::VERTICAL_RESEVOIR, P::HORIZONTAL, false},
        {P::HORIZONTAL, P::NONE, false},
    };
    for (const Connect& c : connects) {
        EXPECT_EQ(TileUtils::canPipesConnect(c.a, c.b), c.connect) << c.a << " / " << c.b;
    }

    // The third argument lists the kinds that may not be returned. A reservoir joins the same two
    // sides as the straight piece, so without this list the answer would not be settled by the
    // sides alone.
    const std::vector<std::string> noReservoirs = {P::HORIZONTAL_RESEVOIR, P::VERTICAL_RESEVOIR};
    struct Joint {
        int start, exit;
        const std::string& kind;
    };
    const Joint joints[] = {
        {S::LEFT, S::RIGHT, P::HORIZONTAL},     {S::RIGHT, S::LEFT, P::HORIZONTAL},
        {S::TOP, S::BOTTOM, P::VERTICAL},       {S::LEFT, S::TOP, P::BEND_LEFT_UP},
        {S::RIGHT, S::TOP, P::BEND_UP_RIGHT},   {S::BOTTOM, S::RIGHT, P::BEND_RIGHT_DOWN},
        {S::LEFT, S::BOTTOM, P::BEND_DOWN_LEFT}, {S::TOP, S::TOP, P::NONE},
    };
    for (const Joint& j : joints) {
        EXPECT_EQ(TileUtils::getTypeFromFillStartAndEnd(j.start, j.exit, noReservoirs), j.kind)
            << j.start << " -> " << j.exit;
    }
    // With the plain piece ruled out, the reservoir is the kind left that joins left and right.
    EXPECT_EQ(TileUtils::getTypeFromFillStartAndEnd(S::LEFT, S::RIGHT, {P::HORIZONTAL}), P::HORIZONTAL_RESEVOIR);

    EXPECT_TRUE(TileUtils::isReplaceablePipe(P::BEND_RIGHT_DOWN, P::BEND_RIGHT_DOWN));
    // A reservoir and a straight piece of the same axis can replace each other, as they have the
    // same openings.
    EXPECT_TRUE(TileUtils::isReplaceablePipe(P::VERTICAL_RESEVOIR, P::VERTICAL));
    EXPECT_TRUE(TileUtils::isReplaceablePipe(P::HORIZONTAL, P::HORIZONTAL_RESEVOIR));
    EXPECT_FALSE(TileUtils::isReplaceablePipe(P::HORIZONTAL, P::VERTICAL_RESEVOIR));
    EXPECT_FALSE(TileUtils::isReplaceablePipe(P::BEND_LEFT_UP, P::BEND_UP_RIGHT));
}

TEST(TileUtils, TheNearestPointOffTheBoard)
{
    Board board;
    // The points lie 100 pixels outside the grid. With 11 columns of 65 pixels, the right one is
    // at GRID_X + 715 + 100.
    const double left = PlatformSettings::GRID_X - 100;
    const double right = PlatformSettings::GRID_X + 11 * 65 + 100;
    const double top = PlatformSettings::GRID_Y - 100;
    // Just one coordinate leaves the board; the other stays at the tile's centre, so the way out
    // is a straight line.
    EXPECT_EQ(TileUtils::findClosestEdge(board.tile(0, 5)), (platform::Point{left, board.tile(0, 5).centerY()}));
    EXPECT_EQ(TileUtils::findClosestEdge(board.tile(10, 4)), (platform::Point{right, board.tile(10, 4).centerY()}));
    EXPECT_EQ(TileUtils::findClosestEdge(board.tile(9, 0)), (platform::Point{board.tile(9, 0).centerX(), top}));
    // A corner tile: the left and the top point are as near, and a coin flip decides.
    board.host.random().push(0.7);
    // The call uses up the 0.7 pushed before it, and a draw that high picks the left point.
    EXPECT_EQ(TileUtils::findClosestEdge(board.tile(0, 0)), (platform::Point{left, board.tile(0, 0).centerY()}));
    // Pushed right before its call, so that the second flip takes this value and falls to the top
    // point.
    board.host.random().push(0.2);
    EXPECT_EQ(TileUtils::findClosestEdge(board.tile(0, 0)), (platform::Point{board.tile(0, 0).centerX(), top}));
}
