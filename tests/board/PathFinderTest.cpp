/*
 * Runs the path finder on boards of 11 by 10 tiles and checks the routes it returns between two
 * tiles, out to the nearest border and in from it. Level loads an empty board, initialises the
 * finder over it and turns returned tile paths into (i, j) pairs, so that whole routes can be
 * compared by value. Gate serves as the accept callback and records which tiles the finder asks
 * about. The finder is one shared instance that must be initialised before a search and destroyed
 * after use, which Level's constructor and destructor see to.
 */
#include "kit/BoardKit.hpp"

#include "board/PathFinder.hpp"
#include "platform/display/Shape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;
using T = TerrainTypes;

namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// No route stays nullopt, distinct from an empty list. The indices are copied, so the result is
// independent of the tiles.
std::optional<Cells> cellsOf(const std::optional<PathFinder::TilePath>& path)
{
    if (!path) {
        return std::nullopt;
    }
    Cells cells;
    for (const auto& tile : *path) {
        cells.emplace_back(tile->tileI, tile->tileJ);
    }
    return cells;
}

bool acceptAll(const Tile&) { return true; }

/// A test that rejects the listed cells and remembers every tile it was asked about.
struct Gate {
    std::set<Cell> rejected;
    std::vector<Cell> asked;

    // The callback holds a pointer to this Gate, so the Gate has to stay where it is for as long
    // as the search may call it.
    PathFinder::Accept accept()
    {
        return [this](const Tile& tile) {
            asked.emplace_back(tile.tileI, tile.tileJ);
            return !rejected.contains({tile.tileI, tile.tileJ});
        };
    }
    [[nodiscard]] bool wasAsked(Cell cell) const { return std::find(asked.begin(), asked.end(), cell) != asked.end(); }
};

/// An empty level on the play screen with the level's path finder built over it.
struct Level {
    Board board;
    std::shared_ptr<PathFinder> finder;

    Level()
    {
        board.load(boardkit::emptyLevel());
        finder = PathFinder::instance();
        finder->init(*board.grid);
    }
    ~Level()
    {
        // Runs before the board member is destroyed, so the overlay squares can still be taken off
        // its screen. debug is static and would otherwise carry over into the next test.
        PathFinder::debug = false;
        PathFinder::showPath({});
        finder->destroy();
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    [[nodiscard]] std::optional<Cells> route(Cell from, Cell to, const PathFinder::Accept& accept = acceptAll) const
    {
        return cellsOf(finder->pathTo(board.tile(from.first, from.second), board.tile(to.first, to.second), accept));
    }
    [[nodiscard]] std::optional<Cells> toEdge(Cell from, const PathFinder::Accept& accept = acceptAll) const
    {
        return cellsOf(finder->pathToEdge(board.tile(from.first, from.second), accept));
    }
    [[nodiscard]] std::optional<Cells> fromEdge(Cell from, const PathFinder::Accept& accept = acceptAll) const
    {
        return cellsOf(finder->pathFromEdge(board.tile(from.first, from.second), accept));
    }
};

} // namespace

TEST(PathFinder, RoutesByStepCost)
{
    struct RouteCase {
        const char* name;
        std::function<void(Board&)> setUp;
        Cell from, to;
        Cells expected;
    };
    const RouteCase cases[] = {
        {"an empty row", [](Board&) {}, {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        // Four joined steps cost nothing; the two straight ones would each run
        // against a closed side of a piece.
        {"along facing openings rather than across closed sides",
         [](Board& b) {
             b.lay(0, 0, P::VERTICAL);
             b.lay(0, 1, P::BEND_UP_RIGHT);
             b.lay(1, 1, P::HORIZONTAL);
             b.lay(2, 1, P::BEND_LEFT_UP);
             b.lay(2, 0, P::VERTICAL);
         },
         {0, 0}, {2, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}},
        // Joined steps still pay for threats: the corn under the middle piece
        // costs more than four steps off the pipes and back.
        {"off the pipes and round the corn laid under them",
         [](Board& b) {
             for (int i = 0; i <= 4; ++i) {
                 b.lay(i, 3, P::HORIZONTAL);
             }
             b.ground(2, 3, T::CORN);
         },
         {0, 3}, {4, 3}, {{0, 3}, {1, 3}, {1, 2}, {2, 2}, {3, 2}, {3, 3}, {4, 3}}},
        {"around a tree rather than through it", [](Board& b) { b.ground(1, 1, T::TREE_1); }, {0, 1}, {2, 1},
         {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        // Right and down cost the same; right was queued first.
        {"a tie goes to the neighbour queued first", [](Board&) {}, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        c.setUp(level.board);
        EXPECT_EQ(level.route(c.from, c.to), c.expected);
    }
}

TEST(PathFinder, OnlyEnteredTilesAreTested)
{
    Level level;
    {
        SCOPED_TRACE("a rejected goal");
        Gate gate{{{3, 0}}, {}};
        EXPECT_EQ(level.route({0, 0}, {3, 0}, gate.accept()), std::nullopt);
        // In row 0 the goal has three neighbours, none above; with these shut it cannot be entered
        // although it would be accepted itself.
        Gate aroundTheGoal{{{2, 0}, {3, 1}, {4, 0}}, {}};
        EXPECT_EQ(level.route({0, 0}, {3, 0}, aroundTheGoal.accept()), std::nullopt);
    }
    {
        SCOPED_TRACE("from equal to to");
        Gate gate{{{4, 4}}, {}};
        // The one-tile answer comes without a question to the gate, even though the gate would
        // reject (4, 4).
        EXPECT_EQ(level.route({4, 4}, {4, 4}, gate.accept()), (Cells{{4, 4}}));
        EXPECT_TRUE(gate.asked.empty());
    }
    {
        SCOPED_TRACE("a start that the test rejects");
        Gate gate{{{0, 0}}, {}};
        EXPECT_EQ(level.route({0, 0}, {2, 0}, gate.accept()), (Cells{{0, 0}, {1, 0}, {2, 0}}));
        EXPECT_FALSE(gate.wasAsked({0, 0}));
        EXPECT_TRUE(gate.wasAsked({0, 1}));
        // Cleared because the route search may have asked about (1, 1) as an ordinary neighbour;
        // the last check is about the two edge searches alone.
        gate.asked.clear();
        EXPECT_EQ(level.toEdge({0, 0}, gate.accept()), (Cells{{0, 0}}));
        EXPECT_EQ(level.toEdge({1, 1}, gate.accept()), (Cells{{1, 1}, {0, 1}}));
        EXPECT_FALSE(gate.wasAsked({1, 1}));
    }
    {
        SCOPED_TRACE("a wall with one gap");
        Gate gate;
        for (int j = 0; j < 10; ++j) {
            // The wall fills column 5 except at row 8, so a route that gets across must pass (5,
            // 8), six rows below both ends.
            if (j != 8) {
                gate.rejected.insert({5, j});
            }
        }
        const auto route = level.route({2, 2}, {8, 2}, gate.accept());
        ASSERT_TRUE(route);
        EXPECT_NE(std::find(route->begin(), route->end(), Cell{5, 8}), route->end());
        for (const Cell& cell : *route) {
            EXPECT_FALSE(gate.rejected.contains(cell)) << cell.first << ", " << cell.second;
        }
    }
}

TEST(PathFinder, TiesAreResolvedTheSameWayEveryRun)
{
    // An open board from corner to corner is nothing but ties.
    auto corner = [] {
        // Each call builds and drops its own Level, so equal results show that the order does not
        // hang on a particular board or finder.
        Level level;
        level.board.ground(5, 5, T::TREE_2);
        level.board.lay(3, 7, P::BEND_RIGHT_DOWN);
        return std::pair{level.route({0, 0}, {10, 9}), level.toEdge({5, 4})};
    };
    const auto first = corner();
    ASSERT_TRUE(first.first);
    // The fewest tiles from corner to corner: 10 steps across, 9 down and the start itself.
    EXPECT_EQ(first.first->size(), 20u);
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(corner(), first);
    }

    // Later searches on the same nodes neither change a returned list nor depend on earlier ones.
    Level level;
    const auto kept = level.finder->pathTo(level.board.tile(0, 0), level.board.tile(10, 9), acceptAll);
    const auto copy = cellsOf(kept);
    EXPECT_EQ(level.route({10, 9}, {0, 0}).value().size(), 20u);
    // Left and up both reach the border in four steps; the tie goes to the left.
    EXPECT_EQ(level.toEdge({4, 4}), (Cells{{4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}}));
    EXPECT_EQ(cellsOf(kept), copy);
    EXPECT_EQ(level.route({0, 0}, {10, 9}), copy);
}

TEST(PathFinder, TheNearestEdge)
{
    Level level;
    EXPECT_EQ(level.toEdge({1, 1}), (Cells{{1, 1}, {0, 1}}));
    EXPECT_EQ(level.fromEdge({1, 1}), (Cells{{0, 1}, {1, 1}}));
    EXPECT_EQ(level.toEdge({0, 5}), (Cells{{0, 5}}));
    EXPECT_EQ(level.fromEdge({10, 9}), (Cells{{10, 9}}));
    EXPECT_EQ(level.toEdge({8, 5}), (Cells{{8, 5}, {9, 5}, {10, 5}}));

    // With the left and upper ways shut, two border tiles lie two steps away;
    // (2, 0) was queued before (0, 2).
    Gate shut{{{0, 1}, {1, 0}}, {}};
    EXPECT_EQ(level.toEdge({1, 1}, shut.accept()), (Cells{{1, 1}, {2, 1}, {2, 0}}));

    // The four side neighbours are shut but the diagonal ones are not, so these empty results also
    // show that no diagonal step is taken.
    Gate enclosed{{{4, 5}, {5, 4}, {6, 5}, {5, 6}}, {}};
    EXPECT_EQ(level.toEdge({5, 5}, enclosed.accept()), std::nullopt);
    EXPECT_EQ(level.fromEdge({5, 5}, enclosed.accept()), std::nullopt);
    EXPECT_EQ(level.route({5, 5}, {0, 0}, enclosed.accept()), std::nullopt);
    EXPECT_EQ(level.route({0, 0}, {5, 5}, enclosed.accept()), std::nullopt);
}

TEST(PathFinder, ShowsPathsOnThePlayScreen)
{
    Level level;
    const int before = level.board.state->numChildren();
    // Counts down from the topmost child: 0 is the last in the list. A child that is not a Shape
    // gives null.
    auto squareAt = [&](int fromTop) {
        return std::dynamic_pointer_cast<platform::Shape>(
            level.board.state->getChildAt(level.board.state->numChildren() - 1 - fromTop));
    };
    // The overlay squares tint the checkerboard: green, black between, blue last.
    auto tint = [&](int i, int j) {
        const auto image = level.board.host.capture();
        const Tile& tile = level.board.tile(i, j);
        // The mask drops the alpha byte and leaves 24 bits of red, green and blue.
        return image->getPixel32(int(tile.centerX()), int(tile.centerY())) & 0xFFFFFF;
    };
    // Both bare colours are read before the first overlay is drawn, as the checks below compare
    // with them.
    const std::uint32_t bare = tint(1, 0);
    const std::uint32_t bareAt22 = tint(2, 2);

    PathFinder::showPath({level.board.tilePtr(2, 2)});
    EXPECT_EQ(level.board.state->numChildren(), before + 1);
    ASSERT_TRUE(squareAt(0));
    EXPECT_EQ(squareAt(0)->x(), level.board.tile(2, 2).x());
    EXPECT_EQ(squareAt(0)->y(), level.board.tile(2, 2).y());
    EXPECT_GT(tint(2, 2) >> 8 & 0xFF, 0xA0u) << "green";

    PathFinder::debug = true;
    const auto path = level.finder->pathTo(level.board.tile(0, 0), level.board.tile(2, 0), acceptAll);
    // With debug on, pathTo draws its route itself: three squares for three tiles. A leftover from
    // the earlier showPath would make it four.
    EXPECT_EQ(level.board.state->numChildren(), before + 3);
    EXPECT_EQ(tint(2, 2), bareAt22) << "the old overlay is gone";
    EXPECT_GT(tint(0, 0) >> 8 & 0xFF, 0xA0u) << "green first";
    EXPECT_LT(tint(1, 0), bare) << "black between";
    EXPECT_GT(tint(2, 0) & 0xFF, 0x80u) << "blue last";

    PathFinder::showPath({});
    EXPECT_EQ(level.board.state->numChildren(), before);
}

TEST(PathFinder, OneForEachLevel)
{
    auto first = PathFinder::instance();
    EXPECT_EQ(PathFinder::instance(), first);
    Board board;
    board.load(boardkit::emptyLevel());
    EXPECT_THROW((void)first->pathToEdge(board.tile(1, 1), acceptAll), std::logic_error) << "before init";
    first->init(*board.grid);
    // The stray has the indices of a real tile, (1, 1), and is still refused: the finder goes by
    // the tile object, not by its position.
    const auto stray = std::make_shared<Tile>();
    stray->tileI = 1;
    stray->tileJ = 1;
    EXPECT_THROW((void)first->pathTo(*stray, board.tile(1, 1), acceptAll), std::logic_error) << "not of this board";
    first->destroy();
    // `first` still holds the old instance, so the new one cannot get the same address and seem
    // equal by chance.
    EXPECT_NE(PathFinder::instance(), first);
    // The line above made a new instance, which is dropped so that the next test starts without
    // one.
    PathFinder::instance()->destroy();
}
