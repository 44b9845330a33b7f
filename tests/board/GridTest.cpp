/*
 * Checks how the board's grid finds tiles, takes in a level, refuses a bad one, pulses its end
 * markers and writes itself back into a record. A test builds a Board, fills it with lay, setPipe
 * or load, then reads the outcome from the grid and its tiles. Part of the state sits outside the
 * grid, in DumpTruck and FlowController, which are reached through instance(). Class aliases are
 * registered before a record is decoded, and a TraceCapture is opened before the load whose
 * messages it must hold.
 */
#include "kit/BoardKit.hpp"

#include "board/IndicatorPulseClip.hpp"

#include "actors/Animal.hpp"
#include "board/TileUtils.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/system/Trace.hpp"
#include "settings/PlatformSettings.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;
using T = TerrainTypes;

TEST(Grid, TilesUnderPointsOfThePlayScreen)
{
    Board board;
    const double x0 = PlatformSettings::GRID_X;
    const double y0 = PlatformSettings::GRID_Y;
    const double side = PlatformSettings::TILE_WIDTH;
    struct Case {
        double x, y;
        int i, j; // -1: none
    };
    // The board is 11 columns by 10 rows, so the last tile is (10, 9). A tile owns its left edge
    // but not its right one: 11 * side - 1 is still column 10, while 11 * side is already off the
    // board.
    const Case cases[] = {
        {x0, y0, 0, 0},
        {x0 - 1, y0, -1, -1},
        {x0 + 0.9, y0 + 64.9, 0, 0},
        {x0 - 0.5, y0, -1, -1}, // cut to a whole number first
        {x0 + 11 * side - 1, y0 + 10 * side - 1, 10, 9},
        {x0 + 11 * side, y0, -1, -1},
        {x0 + side, y0 + 2 * side + 64.9, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const auto tile = board.grid->getTileByGlobalCoords(c.x, c.y);
        if (c.i < 0) {
            EXPECT_EQ(tile, nullptr);
        } else {
            // A fatal check, since the next two lines read through the pointer.
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->tileI, c.i);
            EXPECT_EQ(tile->tileJ, c.j);
        }
    }
    // Index 11 is one past the last column and -1 one before the first row; both give null. The
    // INT_MIN and INT_MAX pair must get the same answer, so the range has to be checked before any
    // offset is computed from the indices.
    EXPECT_EQ(board.grid->getTileByIndex(11, 0), nullptr);
    EXPECT_EQ(board.grid->getTileByIndex(0, -1), nullptr);
    EXPECT_EQ(board.grid->getTileByIndex(INT_MIN, INT_MAX), nullptr);
    // x() is the tile's left edge and centerY() its middle: tile (3, 7) begins three sides right
    // of the grid's corner, and its centre lies seven sides and a half tile below it.
    EXPECT_EQ(board.tile(3, 7).x(), x0 + 3 * side);
    EXPECT_EQ(board.tile(3, 7).centerY(), y0 + 7 * side + PlatformSettings::TILE_HALF_WIDTH);
}

TEST(Grid, RandomPipedTileAndTilesWithinADistance)
{
    Board board;
    // With no piece laid there is nothing to pick from, and the answer is null.
    EXPECT_EQ(board.grid->getRandomTileWithPipe(), nullptr);
    board.lay(2, 3, P::VERTICAL);
    board.lay(7, 1, P::BEND_LEFT_UP);
    // Queues the next random draw. Two tiles have a piece, and a draw this close to 1 must land on
    // the later one in column order: 0.99 * 2 = 1.98, cut to index 1, which is (7, 1).
    board.host.random().push(0.99);
    const auto picked = board.grid->getRandomTileWithPipe();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked.get(), &board.tile(7, 1));

    // Column by column: the tile itself, its four sides and nothing diagonal.
    std::vector<std::pair<int, int>> near;
    // The radius is in tiles. A side neighbour is 1 away and a diagonal one about 1.41, so 1.2
    // separates them. In this corner two of the four sides are off the board, which leaves three
    // tiles.
    for (const auto& tile : board.grid->getTilesWithinDistance(board.tile(0, 0), 1.2)) {
        near.emplace_back(tile->tileI, tile->tileJ);
    }
    EXPECT_EQ(near, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST(Grid, LoadLaysTheLevelAndClearKeepsStartEndAndWind)
{
    Board board;
    LevelSave level = boardkit::emptyLevel();
    level.name = "07";
    level.terrainTypes[2][2] = T::CORN;
    level.terrainTypes[4][4] = T::WATER_5;
    // Gives the start tile (0, 4) a piece for the load to begin filling; the piece at (1, 4) joins
    // it on the right.
    level.pipeTypes[0][4] = P::HORIZONTAL;
    level.pipeTypes[1][4] = P::HORIZONTAL;
    level.percentChangeForBrokenPipes = 12.5;
    level.maxLeaks = 2;
    level.threats.farmerThreatForFine = {2, 4};
    level.dumpTruckEnabled = false;
    board.load(level);

    EXPECT_EQ(board.grid->name, "07");
    // The level has corn at (2, 2). Neither clear() nor the later load of a level without corn
    // takes this flag down again.
    EXPECT_TRUE(board.grid->allowWindEffect);
    EXPECT_EQ(board.tile(4, 4).terrain->type, T::WATER_5);
    EXPECT_EQ(board.tile(1, 4).pipe->type, P::HORIZONTAL);
    EXPECT_FALSE(board.tile(1, 4).pipe->isBuilding()); // pieces of a level are there at once
    EXPECT_EQ(board.grid->startTile.get(), &board.tile(0, 4));
    EXPECT_EQ(board.grid->endTile.get(), &board.tile(10, 4));
    // The start leads in from the left, so the horizontal piece is filled rightwards. The fill
    // direction is already set when the load returns.
    EXPECT_EQ(board.tile(0, 4).pipe->fillType, FillTypes::HORIZONTAL_RIGHT);
    EXPECT_EQ(board.grid->threats.farmerThreatForFine, (LevelSave::ThreatList{2, 4}));
    // The level's switch is handed to the shared truck, so it is read from there and not from the
    // grid. Switched off, the truck is hidden as well.
    EXPECT_FALSE(DumpTruck::instance()->enabled());
    EXPECT_FALSE(DumpTruck::instance()->visible());
    // The chain handed over while loading holds the start alone: its fill came after.
    EXPECT_EQ(FlowController::instance()->getChain().size(), 1U);

    // Empties what the level put on the board: name, terrain, pieces, threats and leak limit. The
    // start tile and its marker must outlive this call.
    board.grid->clear();
    EXPECT_EQ(board.grid->name, "");
    EXPECT_EQ(board.tile(4, 4).terrain->type, T::NONE);
    EXPECT_EQ(board.tile(1, 4).pipe->type, P::NONE);
    EXPECT_TRUE(board.grid->threats.farmerThreatForFine.empty());
    EXPECT_EQ(board.grid->maxLeaks, 0);
    EXPECT_EQ(board.grid->startTile.get(), &board.tile(0, 4));
    EXPECT_TRUE(board.grid->allowWindEffect);
    EXPECT_NE(board.grid->startIndicator(), nullptr);

    // A level without corn leaves the wind flag raised.
    board.load(boardkit::emptyLevel());
    EXPECT_TRUE(board.grid->allowWindEffect);
}

TEST(Grid, AHostileLevelLoadsWhatItCanAndTracesTheRest)
{
    Board board;
    LevelSave level = boardkit::emptyLevel();
    // An unknown terrain name is traced with its column and row, the tile stays NONE and the load
    // goes on.
    level.terrainTypes[1][1] = "Lava";
    level.terrainTypes[2][2] = T::TREE_3;
    level.pipeTypes[3][3] = "spiral";
    level.pipeTypes[0][4] = P::HORIZONTAL;
    level.pipeTypes[6][0] = P::START_LEFT; // a start kind is no piece
    // Cuts the table to columns 0 to 7, and the next line cuts column 7 to rows 0 to 2. A tile
    // such as (9, 2) then has no entry and stays without a piece.
    level.pipeTypes.resize(8);             // short tables: the rest is bare
    level.pipeTypes[7].resize(3);
    // Rows 10 to 13 of this column and, from the next line, column 11 lie outside the board. Row 9
    // of column 10 is the last entry that counts, hence the check of (10, 9) below.
    level.terrainTypes[10].assign(14, T::CORN); // long tables: the rest is ignored
    level.terrainTypes.resize(12, std::vector<std::string>(14, T::CORN));
    // Five of the six cannot be placed, because of their kind or their tile. The deer at (5, 5)
    // remains, so one animal is expected.
    level.animals = {{"dragon", 2, 2}, {AnimalTypes::COW, 20, 3}, {AnimalTypes::COW, -1, 0},
                     {AnimalTypes::SHEEP, INT_MAX, INT_MIN}, {AnimalTypes::DEER, 5, 5}, {"", 0, 0}};
    // Children take two tiles, the named one and its right neighbour: (3, 7) also covers (4, 7),
    // whereas (10, 5) would need column 11 and is dropped. The second half cannot be loaded by
    // itself, so the entry at (6, 6) leaves nothing behind.
    level.effects = {{EffectTypes::LEAK, 3, 3},
                     {"NoSuchEffect", 1, 1},
                     {EffectTypes::BIRD_ROOSTING, 11, 0},
                     {EffectTypes::CHILDREN_PLAYING, 10, 5},
                     {EffectTypes::CHILDREN_PLAYING, INT_MAX, 0},
                     {EffectTypes::CHILDREN_PLAYING_SECOND_TILE, 6, 6},
                     {EffectTypes::BIRD_ROOSTING, 8, 8},
                     {EffectTypes::BIRD_ROOSTING, 8, 8},
                     {EffectTypes::CHILDREN_PLAYING, 3, 7},
                     {EffectTypes::CHILDREN_PLAYING, 3, 7},
                     {"", 0, 0}};

    // Through the file format, as a level from the documents folder comes.
    LevelSave::registerClassAliases();
    std::vector<std::string> notes;
    // Decoding must succeed in spite of the contents: kinds and positions are judged by the grid's
    // load, not by the file format.
    auto decoded = LevelSave::decode(level.encode(), notes);
    ASSERT_TRUE(decoded);

    platform::TraceCapture trace;
    // Bad entries do not fail a load whose start and end are valid. They are skipped, and the
    // traces below name the kind, then column and row.
    ASSERT_TRUE(board.grid->load(decoded.value()));
    EXPECT_TRUE(trace.contains("LEVEL DATA ERROR: Terrain type doesn't exist: Lava 1 1"));
    EXPECT_TRUE(trace.contains("spiral 3 3"));
    EXPECT_TRUE(trace.contains("dragon 2 2"));
    EXPECT_TRUE(trace.contains("cow 20 3"));
    EXPECT_TRUE(trace.contains("LeakingPipe 3 3"));
    EXPECT_TRUE(trace.contains("NoSuchEffect 1 1"));
    EXPECT_TRUE(trace.contains("ChildrenPlaying 10 5"));
    // A repeated kind on a tile is left out before it is made.
    EXPECT_TRUE(trace.contains("LEVEL FILE REPAIRED: 2 repeated effects on a tile left out"));
    EXPECT_FALSE(trace.contains("COMPLEX ISSUE"));

    EXPECT_EQ(board.tile(1, 1).terrain->type, T::NONE);
    EXPECT_EQ(board.tile(2, 2).terrain->type, T::TREE_3);
    EXPECT_EQ(board.tile(10, 9).terrain->type, T::CORN);
    EXPECT_EQ(board.tile(3, 3).pipe->type, P::NONE);
    EXPECT_EQ(board.tile(6, 0).pipe->type, P::NONE);
    EXPECT_EQ(board.tile(9, 2).pipe->type, P::NONE);
    ASSERT_EQ(board.grid->animals.size(), 1U);
    EXPECT_EQ(board.grid->animals[0]->type, AnimalTypes::DEER);
    EXPECT_FALSE(board.tile(3, 3).hasEffect(EffectTypes::LEAK));
    EXPECT_FALSE(board.tile(10, 5).hasEffect(EffectTypes::CHILDREN_PLAYING));
    EXPECT_FALSE(board.tile(6, 6).hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE));
    EXPECT_TRUE(board.tile(8, 8).hasEffect(EffectTypes::BIRD_ROOSTING));
    EXPECT_TRUE(board.tile(3, 7).hasEffect(EffectTypes::CHILDREN_PLAYING));
    EXPECT_TRUE(board.tile(4, 7).hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE));
    // Still a playable board.
    EXPECT_EQ(board.grid->getChain().size(), 1U);
}

TEST(Grid, ALevelWithoutAValidStartAndEndIsRefused)
{
    struct Case {
        const char* name;
        LevelSave level;
    };
    // The arguments are the start's kind, column and row, then the same for the end. Start (11, 4)
    // is one column too far, end (10, 10) one row too far and end (3, -1) one row too high;
    // INT_MIN and INT_MAX try the range check at its extremes.
    const Case cases[] = {
        {"unknown start kind", boardkit::emptyLevel("startSideways")},
        {"no start kind", boardkit::emptyLevel("")},
        {"start off the board", boardkit::emptyLevel(P::START_RIGHT, 11, 4)},
        {"start far off the board", boardkit::emptyLevel(P::START_RIGHT, INT_MIN, INT_MAX)},
        {"an end kind as the start", boardkit::emptyLevel(P::END_LEFT)},
        {"unknown end kind", boardkit::emptyLevel(P::START_RIGHT, 0, 4, "endNowhere")},
        {"end off the board", boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 10, 10)},
        {"end above the board", boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 3, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        // A good level goes in first, because a refusal must leave the board as it was. Its name
        // and the vertical piece at (5, 5) are the marks looked for afterwards.
        LevelSave good = boardkit::emptyLevel();
        good.name = "kept";
        good.pipeTypes[5][5] = P::VERTICAL;
        board.load(good);

        // Differs from the good level in its name and at (5, 5) too, so a load that changed the
        // board before checking start and end would show up.
        LevelSave bad = c.level;
        bad.name = "refused";
        bad.pipeTypes[5][5] = P::NONE;
        platform::TraceCapture trace;
        EXPECT_FALSE(board.grid->load(bad));
        EXPECT_TRUE(trace.contains("LEVEL DATA ERROR: Level refused"));
        EXPECT_EQ(board.grid->name, "kept");
        EXPECT_EQ(board.tile(5, 5).pipe->type, P::VERTICAL);
        EXPECT_EQ(board.grid->startTile.get(), &board.tile(0, 4));
    }
}

TEST(Grid, MarkersPulseOnTheirSidesAndSoundAtTheirPeaks)
{
    Board board;
    std::vector<std::pair<int, std::string>> sounds;
    // The listen lambda captures this by reference, so the loops below must count with this very
    // variable for a sound to be filed under the right update.
    int update = 0;
    // Each update's new game sounds, with the update that played them.
    auto listen = [&] {
        for (const auto& id : board.sounds->played) {
            sounds.emplace_back(update, id);
        }
        // Emptied after each look, or the same sound would be filed again on the next update.
        board.sounds->played.clear();
    };
    // In on the left of (0, 4); out through the top of (7, 2).
    board.load(boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_DOWN, 7, 2));
    const auto start = board.grid->startIndicator();
    const auto end = board.grid->endIndicator();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // A marker sits on the border that the flow crosses: half a tile left of the centre for the
    // start, half a tile above it for the end.
    EXPECT_EQ(start->x(), board.tile(0, 4).centerX() - PlatformSettings::TILE_HALF_WIDTH);
    EXPECT_EQ(start->y(), board.tile(0, 4).centerY());
    EXPECT_EQ(end->x(), board.tile(7, 2).centerX());
    EXPECT_EQ(end->y(), board.tile(7, 2).centerY() - PlatformSettings::TILE_HALF_WIDTH);
    EXPECT_EQ(start->parent(), board.state);
    EXPECT_EQ(board.state->layers().countOf(Depths::START_END_INDICATORS), 2);

    std::vector<double> startScales;
    std::vector<double> endScales;
    // Drops anything played during the load, so the record begins with the first update.
    board.sounds->played.clear();
    // Counts from 1, so the scale after update n is found at index n - 1. The 75 updates cover
    // both pulses and a short rest after them.
    for (update = 1; update <= 75; ++update) {
        board.grid->update();
        listen();
        startScales.push_back(start->scaleX());
        endScales.push_back(end->scaleX());
    }
    auto scaleAt = [](const std::vector<double>& scales, int n) { return scales[std::size_t(n - 1)]; };
    // The start marker rests for 29 updates, grows by 0.1 an update from 30 to its peak of 1.5 at
    // 34, and is back at 1 by 39. Scales in between get a tolerance, since steps of 0.1 are
    // inexact in binary; the peak and the rest must be met exactly.
    EXPECT_EQ(scaleAt(startScales, 29), 1);
    EXPECT_NEAR(scaleAt(startScales, 30), 1.1, 1e-9);
    EXPECT_EQ(scaleAt(startScales, 34), 1.5);
    EXPECT_NEAR(scaleAt(startScales, 35), 1.4, 1e-9);
    EXPECT_NEAR(scaleAt(startScales, 38), 1.1, 1e-9);
    EXPECT_EQ(scaleAt(startScales, 39), 1);
    EXPECT_TRUE(start->isShrinkComplete());
    // The end marker runs the same pulse 30 updates later: still at rest at 59, peak at 64, back
    // at 69, and no second pulse by 75.
    EXPECT_EQ(scaleAt(endScales, 59), 1);
    EXPECT_EQ(scaleAt(endScales, 64), 1.5);
    EXPECT_NEAR(scaleAt(endScales, 68), 1.1, 1e-9);
    EXPECT_EQ(scaleAt(endScales, 69), 1);
    EXPECT_EQ(scaleAt(endScales, 75), 1);
    EXPECT_EQ(sounds, (std::vector<std::pair<int, std::string>>{{34, "startIndicator"}, {64, "endIndicator"}}));

    // New markers pulse again; the old ones leave the screen.
    board.grid->refreshEndPointIndicators();
    EXPECT_EQ(start->parent(), nullptr);
    // Two and not four: the old pair has left the layer's count along with the screen.
    EXPECT_EQ(board.state->layers().countOf(Depths::START_END_INDICATORS), 2);
    sounds.clear();
    // Stops at the start marker's peak. The end marker's sound, due at 64, cannot be in the list
    // yet.
    for (update = 1; update <= 34; ++update) {
        board.grid->update();
        listen();
    }
    EXPECT_EQ(sounds, (std::vector<std::pair<int, std::string>>{{34, "startIndicator"}}));
}

TEST(Grid, TheStartLabelSitsLeftOfTheStartAndGoesAtThePlacement)
{
    Board board;
    board.load(boardkit::emptyLevel());
    // Held here past the removal, so that its destroyed state can still be asked for once the grid
    // has let go of it.
    const auto label = board.grid->startLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->depth, Depths::PREVIEW_PIPE);
    // x() + width() is the label's right edge, which must end before the middle of the start tile.
    EXPECT_LT(label->x() + label->width(), board.tile(0, 4).centerX());
    board.grid->removeStartLabel();
    EXPECT_EQ(board.grid->startLabel(), nullptr);
    EXPECT_TRUE(label->isDestroyed());
}

namespace {

/// A level with something of every kind the record holds.
LevelSave richLevel()
{
    LevelSave level = boardkit::emptyLevel(P::START_UP, 3, 9, P::END_DOWN, 8, 0);
    level.name = "19";
    level.percentChangeForBrokenPipes = 35;
    level.maxLeaks = 3;
    level.dumpTruckEnabled = false;
    level.terrainTypes[0][0] = T::CORN;
    level.terrainTypes[1][0] = T::WATER_12;
    level.terrainTypes[5][5] = T::ROAD_VERTICAL;
    level.terrainTypes[6][2] = T::CHURCH;
    level.terrainTypes[9][9] = T::BUSH_4;
    level.pipeTypes[3][9] = P::VERTICAL;
    level.pipeTypes[3][8] = P::BEND_RIGHT_DOWN;
    level.pipeTypes[4][8] = P::HORIZONTAL_RESEVOIR;
    level.pipeTypes[10][0] = P::BEND_UP_RIGHT;
    // Two cows share tile (2, 2): unlike repeated effects, repeated animals are kept, so this
    // level puts three animals on the board.
    level.animals = {{AnimalTypes::COW, 2, 2}, {AnimalTypes::FISH, 1, 0}, {AnimalTypes::COW, 2, 2}};
    // In the order a saved board lists them: by column, by row, by kind.
    level.effects = {{EffectTypes::CHILDREN_PLAYING, 1, 5},
                     {EffectTypes::BIRD_ROOSTING, 1, 6},
                     {EffectTypes::CHILDREN_PLAYING, 2, 5},
                     {EffectTypes::BIRD_ROOSTING, 4, 4},
                     {EffectTypes::STATIONARY_PROTESTERS_30_SECONDS, 4, 4},
                     {EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, 7, 7},
                     {EffectTypes::STATIONARY_PROTESTERS_45_SECONDS, 9, 1}};
    // The eight lists differ from one another, so mixing up two of them on the way in or out
    // breaks the comparison with this level.
    level.threats.farmerThreatForGraffiti = {1};
    level.threats.farmerThreatForFailedBomber = {2, 2};
    level.threats.farmerThreatForCrackBomber = {3};
    level.threats.farmerThreatForProtester = {4, 5};
    level.threats.farmerThreatForRandomTargetProtester = {0};
    level.threats.farmerThreatForInunction = {5};
    level.threats.farmerThreatForFine = {1, 3};
    level.threats.treesForTreeHugger = {2};
    return level;
}

} // namespace

TEST(Grid, SavingALoadedBoardGivesTheLevelBack)
{
    Board board;
    const LevelSave level = richLevel();
    board.load(level);

    LevelSave saved;
    saved.save(*board.grid);
    // Holds because richLevel lists its effects in saving order and names children by their first
    // tile; the second-tile effects on the board are not written.
    EXPECT_EQ(saved, level);

    LevelSave::registerClassAliases();
    std::vector<std::string> notes;
    auto readBack = LevelSave::decode(saved.encode(), notes);
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack.value(), level);
    EXPECT_TRUE(notes.empty());

    // A record used before takes the board's animals and effects only.
    LevelSave reused = level;
    reused.save(*board.grid);
    // Had save() appended to the lists already in the record, the three animals would be six here.
    EXPECT_EQ(reused, level);
}

TEST(Grid, SavingFollowsTheLiveBoard)
{
    Board board;
    board.load(richLevel());
    board.lay(6, 6, P::VERTICAL);
    board.tile(1, 6).setPipe(P::HORIZONTAL); // takes the bird with it
    // An empty slot among the animals is passed over when saving: four entries here, three in the
    // record.
    board.grid->animals.push_back(nullptr);
    board.grid->threats.farmerThreatForFine = {4};
    board.grid->name = "mine";
    // The loaded level had the truck off, so a true value in the record can come from the live
    // truck alone.
    DumpTruck::instance()->setEnabled(true);

    LevelSave saved;
    saved.save(*board.grid);
    EXPECT_EQ(saved.name, "mine");
    EXPECT_TRUE(saved.dumpTruckEnabled);
    EXPECT_EQ(saved.pipeTypes[6][6], P::VERTICAL);
    EXPECT_EQ(saved.pipeTypes[1][6], P::HORIZONTAL);
    EXPECT_EQ(saved.threats.farmerThreatForFine, (LevelSave::ThreatList{4}));
    EXPECT_EQ(saved.animals.size(), 3U);
    for (const SavedEffect& effect : saved.effects) {
        EXPECT_FALSE(effect.tileI == 1 && effect.tileJ == 6) << effect.type;
        // Loading makes the second tile again from its CHILDREN_PLAYING entry, so the record does
        // not list it.
        EXPECT_NE(effect.type, EffectTypes::CHILDREN_PLAYING_SECOND_TILE);
    }
    // richLevel has seven effects, and the bird at (1, 6) went when the piece was set, which
    // leaves six.
    EXPECT_EQ(saved.effects.size(), 6U);
}
