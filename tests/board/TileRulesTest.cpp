/*
 * Checks the rules that decide what may be done on a tile: building, walking, who is on it, how
 * much threat it scores and how much noise it gets. The tests are tables of cases, where a small
 * function sets up a board and the tile's answers are compared with the row. Tables that change
 * ground, pieces or animals make a new board for each case, so nothing carries over. State reaches
 * the rules through the tile's terrain, pipe and effects, through the grid's list of animals, and
 * through grid calls that must follow the laying of a piece.
 */
#include "kit/BoardKit.hpp"

#include "actors/Animal.hpp"
#include "board/TileUtils.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/FillTypes.hpp"
#include "constants/EffectTypes.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace zozizav;
using boardkit::Board;
using boardkit::ProbeEffect;

namespace {

using T = TerrainTypes;
using P = PipeTypes;

/// A piece holding gas: its fill is set and shown full.
void gasIn(Tile& tile, const std::string& kind, const std::string& fill)
{
    // The piece goes first, because the fill is set on the piece the tile then holds.
    tile.setPipe(kind);
    tile.pipe->setFillType(fill);
    tile.pipe->full();
}

// One board setup and the five answers expected of it. setUp returns the tile to ask, so a case
// can use a tile other than (5, 5), as the start tile cases do with (0, 4).
struct RuleCase {
    const char* name;
    std::function<Tile&(Board&)> setUp;
    bool canBuild;
    bool buildable;
    bool safest;
    bool traversable;
    bool traversableIgnoringPipes;
};

} // namespace

TEST(TileRules, BuildingAndWalkingByWhatLiesOnTheTile)
{
    // The columns part where the rules differ. A piece without gas stops walking but not building,
    // and ignoring pipes opens the tile again. Whole pieces with gas stop both. Water and houses
    // block walking even when pipes are ignored, while a mailbox blocks nothing.
    const RuleCase cases[] = {
        {"bare ground", [](Board& b) -> Tile& { return b.tile(5, 5); }, true, true, true, true, true},
        {"corn", [](Board& b) -> Tile& { b.ground(5, 5, T::CORN); return b.tile(5, 5); }, true, true, true, true, true},
        {"water", [](Board& b) -> Tile& { b.ground(5, 5, T::WATER_3); return b.tile(5, 5); },
         false, false, false, false, false},
        {"a house", [](Board& b) -> Tile& { b.ground(5, 5, T::HOUSE); return b.tile(5, 5); },
         false, false, false, false, false},
        {"a mailbox", [](Board& b) -> Tile& { b.ground(5, 5, T::MAILBOX); return b.tile(5, 5); },
         true, true, true, true, true},
        {"a piece without gas", [](Board& b) -> Tile& { b.lay(5, 5, P::VERTICAL); return b.tile(5, 5); },
         true, true, true, false, true},
        {"a piece holding gas",
         [](Board& b) -> Tile& { gasIn(b.tile(5, 5), P::HORIZONTAL, FillTypes::HORIZONTAL_RIGHT); return b.tile(5, 5); },
         false, false, false, false, true},
        {"a broken piece holding gas",
         [](Board& b) -> Tile& {
             gasIn(b.tile(5, 5), P::HORIZONTAL, FillTypes::HORIZONTAL_RIGHT);
             // Breaking the piece lifts the ban that its gas put on building, but the piece still
             // stands in the way of walking.
             b.tile(5, 5).pipe->isBroken = true;
             return b.tile(5, 5);
         },
         true, true, true, false, true},
        {"a broken piece on water",
         [](Board& b) -> Tile& {
             b.ground(5, 5, T::WATER_1);
             b.lay(5, 5, P::HORIZONTAL);
             // A broken piece makes the tile a safest one even on water, where building itself
             // stays forbidden; the two answers are independent.
             b.tile(5, 5).pipe->isBroken = true;
             return b.tile(5, 5);
         },
         false, false, true, false, false},
        {"an effect that forbids building",
         [](Board& b) -> Tile& {
             // The second argument is the probe's answer to whether building is allowed. Walking
             // is not touched by it.
             b.tile(5, 5).addEffect(std::make_shared<ProbeEffect>("Forbids", false));
             return b.tile(5, 5);
         },
         false, false, false, true, true},
        {"an allowing and a forbidding effect",
         [](Board& b) -> Tile& {
             b.tile(5, 5).addEffect(std::make_shared<ProbeEffect>("Allows", true));
             // One forbidding effect is enough, whatever the others allow.
             b.tile(5, 5).addEffect(std::make_shared<ProbeEffect>("Forbids", false));
             return b.tile(5, 5);
         },
         false, false, false, true, true},
        {"a broken piece under a forbidding effect",
         [](Board& b) -> Tile& {
             b.lay(5, 5, P::HORIZONTAL);
             b.tile(5, 5).pipe->isBroken = true;
             // The broken piece still makes the tile a safest one, though the effect forbids
             // building on it.
             b.tile(5, 5).addEffect(std::make_shared<ProbeEffect>("Forbids", false));
             return b.tile(5, 5);
         },
         false, false, true, false, true},
        // The level's start (0, 4) lets the gas in on its left.
        {"the empty start tile", [](Board& b) -> Tile& { return b.tile(0, 4); }, true, true, true, true, true},
        {"the start tile with a piece open to the start",
         [](Board& b) -> Tile& { b.lay(0, 4, P::HORIZONTAL); b.grid->refreshStartTile(); return b.tile(0, 4); },
         true, false, false, false, true},
        {"the start tile with a piece closed to the start",
         [](Board& b) -> Tile& { b.lay(0, 4, P::VERTICAL); b.grid->refreshStartTile(); return b.tile(0, 4); },
         true, true, true, false, true},
        {"the start tile with a broken piece open to the start",
         [](Board& b) -> Tile& {
             b.lay(0, 4, P::BEND_LEFT_UP);
             // The refresh comes after the piece is laid and before it is broken, so the start has
             // met a whole piece open on its left. Breaking it afterwards leaves the tile not
             // buildable, but makes it count as safest.
             b.grid->refreshStartTile();
             b.tile(0, 4).pipe->isBroken = true;
             return b.tile(0, 4);
         },
         true, false, true, false, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.load(boardkit::emptyLevel());
        // The level is loaded before the setup runs, since a later load would lay the level's
        // ground over the case's own.
        Tile& tile = c.setUp(board);
        EXPECT_EQ(tile.canBuildOnTile(), c.canBuild);
        EXPECT_EQ(TileUtils::isTileBuildable(tile), c.buildable);
        EXPECT_EQ(TileUtils::isTileSafestForBuilding(tile), c.safest);
        EXPECT_EQ(TileUtils::isTraversable(tile), c.traversable);
        EXPECT_EQ(TileUtils::isTraversableIgnoringPipes(tile), c.traversableIgnoringPipes);
    }
}

TEST(TileRules, PeopleAreChildrenAndWalkingProtestersOnly)
{
    Board board;
    struct Case {
        const std::string& kind;
        bool people;
    };
    const Case cases[] = {
        {EffectTypes::CHILDREN_PLAYING, true},
        {EffectTypes::CHILDREN_PLAYING_SECOND_TILE, true},
        {EffectTypes::PROTESTERS_10_SECONDS, true},
        {EffectTypes::PROTESTERS_20_SECONDS, true},
        {EffectTypes::PROTESTERS_30_SECONDS, true},
        {EffectTypes::STATIONARY_PROTESTERS_30_SECONDS, false},
        {EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, false},
        {EffectTypes::FINE, false},
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case takes the next column of row 0, so the eight effects lie on tiles 0 to 7 and
        // none is seen by another case on this one board.
        Tile& tile = board.tile(column++, 0);
        tile.addEffect(std::make_shared<ProbeEffect>(c.kind));
        EXPECT_EQ(TileUtils::hasPeople(tile), c.people);
    }
}

namespace {

// Puts a cow straight into the grid's list. Its place is told by tileI and tileJ alone; no tile is
// handed the cow, so the score has to find it through the list.
void cowAt(Board& board, int i, int j)
{
    auto cow = std::make_shared<Animal>();
    cow->type = AnimalTypes::COW;
    cow->tileI = i;
    cow->tileJ = j;
    board.grid->animals.push_back(cow);
}

void effectAt(Board& board, int i, int j, const std::string& kind)
{
    board.tile(i, j).addEffect(std::make_shared<ProbeEffect>(kind));
}

// The tile to score, what is laid on and around it, and the expected sum. An item that counts adds
// 10.
struct ThreatCase {
    const char* name;
    int i, j;
    std::function<void(Board&)> setUp;
    int threat;
};

} // namespace

TEST(TileRules, ThreatScoreCountsItemsOnAndAroundTheTile)
{
    // What counts depends on where it lies. A church scores next to the tile but not on it,
    // stationary protesters score on it but not next to it, and buildings count from sides and
    // corners alike.
    const ThreatCase cases[] = {
        {"bare tile", 5, 5, [](Board&) {}, 0},
        {"a tree on it", 5, 5, [](Board& b) { b.ground(5, 5, T::TREE_1); }, 10},
        {"corn on it", 5, 5, [](Board& b) { b.ground(5, 5, T::CORN); }, 10},
        {"a church on it", 5, 5, [](Board& b) { b.ground(5, 5, T::CHURCH); }, 0},
        {"tree, cow on the left, church down-right", 5, 5,
         [](Board& b) {
             // The sum is 10 for the tree on the tile, 10 for the cow on its left and 10 for the
             // church on its corner.
             b.ground(5, 5, T::TREE_2);
             cowAt(b, 4, 5);
             b.ground(6, 6, T::CHURCH);
         },
         30},
        {"road, children above, second child up-right", 5, 5,
         [](Board& b) {
             // Road on the tile, children above it and the second child on the corner give 10
             // each, so both tiles of the playing children are counted.
             b.ground(5, 5, T::ROAD_HORIZONTAL);
             effectAt(b, 5, 4, EffectTypes::CHILDREN_PLAYING);
             effectAt(b, 6, 4, EffectTypes::CHILDREN_PLAYING_SECOND_TILE);
         },
         30},
        {"a cow on it and one on a corner", 5, 5, [](Board& b) { cowAt(b, 5, 5); cowAt(b, 6, 6); }, 10},
        {"a sheep beside it", 5, 5,
         [](Board& b) {
             // Placed in the list just as cowAt does it, so the type is all that keeps the score
             // at 0.
             auto sheep = std::make_shared<Animal>();
             sheep->type = AnimalTypes::SHEEP;
             sheep->tileI = 5;
             sheep->tileJ = 4;
             b.grid->animals.push_back(sheep);
         },
         0},
        {"stationary protesters on it", 5, 5,
         [](Board& b) { effectAt(b, 5, 5, EffectTypes::STATIONARY_PROTESTERS_45_SECONDS); }, 10},
        {"stationary protesters beside it", 5, 5,
         [](Board& b) { effectAt(b, 5, 6, EffectTypes::STATIONARY_PROTESTERS_45_SECONDS); }, 0},
        {"a barn beside it and a house on a corner", 5, 5,
         [](Board& b) {
             b.ground(4, 5, T::BARN1);
             b.ground(4, 4, T::HOUSE);
         },
         20},
        {"corner tile: barns all round", 0, 0,
         [](Board& b) {
             // A corner tile has three neighbours on the board, and these fill them: 3 x 10 = 30.
             // The five places off the board must be skipped without adding to the sum.
             b.ground(1, 0, T::BARN1);
             b.ground(0, 1, T::SILO);
             b.ground(1, 1, T::STORE);
         },
         30},
        {"far corner tile: children on its only corner", 10, 9,
         [](Board& b) { effectAt(b, 9, 8, EffectTypes::CHILDREN_PLAYING); }, 10},
        {"corner tile: buildings two tiles away do not count", 0, 0,
         [](Board& b) {
             // Each building is two steps away along a row, a column or a diagonal, so the reach
             // must end at the eight nearest tiles.
             b.ground(2, 0, T::BARN1);
             b.ground(2, 2, T::CHURCH);
             b.ground(0, 2, T::HOUSE);
         },
         0},
    };
    for (const ThreatCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        // No level is loaded here; the case's own changes to the new board are enough for the
        // score.
        c.setUp(board);
        EXPECT_EQ(board.tile(c.i, c.j).calculateThreat(), c.threat);
    }
}

TEST(TileRules, NoiseAroundPlacedPieces)
{
    struct Probe {
        int i, j;
        double noise;
    };
    struct NoiseCase {
        const char* name;
        std::vector<std::pair<int, int>> pieces;
        std::vector<Probe> expected;
    };
    // A piece gives 2 to its own tile, 1 to each side neighbour and 0.5 to each corner neighbour,
    // and the shares add up. In the middle of the full block that is 2 + 4 x 1 + 4 x 0.5 = 8.
    // Between the two pieces with a gap, (4, 3) gets 1 + 1 = 2 and (4, 4) gets 0.5 + 0.5 = 1.
    const NoiseCase cases[] = {
        {"one piece in the middle", {{5, 5}},
         {{5, 5, 2}, {4, 5, 1}, {6, 5, 1}, {5, 4, 1}, {5, 6, 1}, {4, 4, 0.5}, {6, 6, 0.5}, {4, 6, 0.5}, {6, 4, 0.5},
          {7, 5, 0}, {5, 7, 0}}},
        {"a full three by three block", {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}},
         {{5, 5, 8}, {4, 4, 2 + 2 + 0.5}, {7, 5, 1 + 0.5 + 0.5}}},
        {"a piece in the corner", {{0, 0}}, {{0, 0, 2}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0.5}}},
        {"two pieces with a gap", {{3, 3}, {5, 3}}, {{4, 3, 2}, {4, 4, 1}, {3, 3, 2}}},
    };
    for (const NoiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        for (auto [i, j] : c.pieces) {
            board.lay(i, j, P::HORIZONTAL);
            // The update runs after each piece, when later ones are not laid yet, so it must reach
            // the neighbours too. In the block, (4, 4) comes first and stands alone at 2; it
            // reaches 4.5 through the updates for (5, 4), (4, 5) and (5, 5).
            board.grid->updateNoiseAtTile(board.tile(i, j));
        }
        for (const Probe& p : c.expected) {
            EXPECT_DOUBLE_EQ(board.tile(p.i, p.j).noise, p.noise) << "tile " << p.i << ", " << p.j;
        }
    }

    // A new piece silences its own tile until the board recomputes it.
    Board board;
    board.lay(5, 5, P::HORIZONTAL);
    board.grid->updateNoiseAtTile(board.tile(5, 5));
    // The update is left out on purpose after this second piece; with it the tile would be back at
    // 2.
    board.lay(5, 5, P::VERTICAL);
    EXPECT_EQ(board.tile(5, 5).noise, 0);
}
