/*
 * Checks how ground tiles choose their look from their neighbours, and how a level chooses the
 * meadows drawn beside the board. The terrain tests load a small hand-made level onto a Board,
 * then read back the mask of like sides and the names of the still and wind clips. Clips live in
 * the shared AnimationCollection, so the test clips are added after the board is made and before
 * the load. The last test works through the shared GameConstants::LEVEL_ORDER instead and puts it
 * back at the end.
 */
#include "kit/BoardKit.hpp"

#include "art/board/BackgroundDrawer.hpp"
#include "board/Terrain.hpp"
#include "platform/display/Bitmap.hpp"
#include "settings/GameConstants.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>
#include <string>

using namespace zozizav;
using boardkit::Board;
using T = TerrainTypes;

namespace {

// One bit a side, so a mask is a sum: a tile with corn on its right and below it gives 4 + 8 = 12.
constexpr unsigned LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8;

unsigned sides(const Board& board, int i, int j) { return board.tile(i, j).terrain->sameSides(); }

// A 3 x 3 field at columns 2 to 4, rows 2 to 4, and a lone plot in the top-left corner.
LevelSave fieldLevel()
{
    LevelSave level = boardkit::emptyLevel();
    for (int i = 2; i <= 4; ++i) {
        for (int j = 2; j <= 4; ++j) {
            level.terrainTypes[std::size_t(i)][std::size_t(j)] = T::CORN;
        }
    }
    level.terrainTypes[0][0] = T::CORN;
    // Four tiles of one water kind in a block, so that a test can compare the looks chosen for
    // equal ground.
    level.terrainTypes[7][7] = T::WATER_1;
    level.terrainTypes[8][7] = T::WATER_1;
    level.terrainTypes[7][8] = T::WATER_1;
    level.terrainTypes[8][8] = T::WATER_1;
    return level;
}

// The wind clip has 16 frames, and the frame and step counts checked further down rest on that
// number.
void addTerrainClips()
{
    boardkit::addAnimation("CornTerrain", 1);
    boardkit::addAnimation("WATER_1", 1);
    boardkit::addAnimation("wheatsectionblowing", 16);
}

} // namespace

TEST(TerrainLook, CornKnowsWhichNeighboursAreCornAsTheFieldChanges)
{
    Board board;
    addTerrainClips();
    board.load(fieldLevel());

    struct Case {
        const char* where;
        int i, j;
        unsigned same;
    };
    for (const Case& c : {Case{"the middle", 3, 3, LEFT | TOP | RIGHT | BOTTOM}, Case{"a corner", 2, 2, RIGHT | BOTTOM},
                          Case{"a side", 2, 3, TOP | RIGHT | BOTTOM}, Case{"the bottom row", 3, 4, LEFT | TOP | RIGHT},
                          Case{"the board's corner, whose edges count as field", 0, 0, LEFT | TOP}}) {
        // Cell (2, 2) has corn at (3, 2) and (2, 3) but none at (1, 2) or (2, 1), hence RIGHT and
        // BOTTOM. At (0, 0) it is the other way round: the sides past the board's edge count as
        // corn, while the bare tiles on the right and below do not.
        EXPECT_EQ(sides(board, c.i, c.j), c.same) << c.where;
    }

    // Corn cut out of the middle (as a piece laid on it does) opens the four around it.
    board.ground(3, 3, T::NONE);
    // (3, 2) lies in the field's top row, so its top was open already; losing the corn below
    // leaves LEFT and RIGHT, 1 + 4 = 5.
    EXPECT_EQ(sides(board, 3, 2), LEFT | RIGHT);
    EXPECT_EQ(sides(board, 2, 3), TOP | BOTTOM);
    EXPECT_EQ(sides(board, 4, 3), TOP | BOTTOM);
    EXPECT_EQ(sides(board, 3, 4), LEFT | RIGHT);
    EXPECT_EQ(sides(board, 2, 2), RIGHT | BOTTOM) << "a diagonal neighbour is no side";
    // Laying the corn back must close the same sides again, so the masks follow each change of
    // ground and not just the load.
    board.ground(3, 3, T::CORN);
    EXPECT_EQ(sides(board, 3, 2), LEFT | RIGHT | BOTTOM);
    EXPECT_EQ(sides(board, 3, 3), LEFT | TOP | RIGHT | BOTTOM);
    // Another kind beside the corn is no corn.
    board.ground(5, 3, T::WATER_1);
    EXPECT_EQ(sides(board, 4, 3), LEFT | TOP | BOTTOM);
}

TEST(TerrainLook, EachCellKeepsItsOwnLookAcrossLoadsAndTheWindBendsIt)
{
    // The look of each cell on the first board, kept by column and row to outlive that board.
    std::map<std::pair<int, int>, std::string> first;
    std::set<std::string> waterLooks;
    {
        // The inner scope ends this board before the second one is built, so equal looks cannot
        // come from a board still in use.
        Board board;
        addTerrainClips();
        board.load(fieldLevel());
        for (int i = 0; i < 11; ++i) {
            for (int j = 0; j < 10; ++j) {
                first[{i, j}] = board.tile(i, j).terrain->animation();
            }
        }
        for (const auto& [i, j] : {std::pair{7, 7}, {8, 7}, {7, 8}, {8, 8}}) {
            waterLooks.insert(board.tile(i, j).terrain->animation());
        }
        // A lone plot has a look of its own (soft all round), unlike the middle of a field.
        EXPECT_NE(board.tile(0, 0).terrain->animation(), "CornTerrain");
        EXPECT_NE(board.tile(0, 0).terrain->windAnimation(), "wheatsectionblowing");
        EXPECT_TRUE(AnimationCollection::instance().getDefinition(board.tile(0, 0).terrain->windAnimation()))
            << "the wind of a look is in the cache";
    }
    // A set keeps equal names once, so a size above 1 means that at least two of the four water
    // tiles differ.
    EXPECT_GT(waterLooks.size(), 1u) << "four tiles of one water kind are not all alike";

    Board again;
    addTerrainClips();
    LevelSave level = fieldLevel();
    level.terrainTypes[6][6] = T::CORN; // another level, the same cells
    again.load(level);
    for (const auto& [cell, look] : first) {
        // The changed cell is left out. Its side neighbours are bare ground, so no other corn tile
        // gains or loses a like side and the remaining 109 cells must look as before.
        if (cell != std::pair{6, 6}) {
            EXPECT_EQ(again.tile(cell.first, cell.second).terrain->animation(), look)
                << cell.first << "," << cell.second;
        }
    }
}

TEST(TerrainLook, AFieldsWindIsDrawnAFrameAtATimeAfterTheLoad)
{
    Board board;
    addTerrainClips();
    LevelSave level = fieldLevel();
    board.load(level);
    // Both references are read again after the second load, so they need the tiles' terrain
    // objects to live through it.
    const Terrain& lone = *board.tile(0, 0).terrain;
    const Terrain& middle = *board.tile(3, 3).terrain;
    // The name is taken before the cache is emptied, and the cache is then asked by this name.
    // Calling windAnimation() there instead would blur the check, since the test above finds a
    // clip right after such a call without running a step.
    const std::string wind = lone.windAnimation();
    AnimationCollection::resetInstance();
    addTerrainClips();
    board.load(level);
    EXPECT_FALSE(AnimationCollection::instance().getDefinition(wind)) << "not drawn with the load";

    int steps = 0;
    // Each call does one step and returns false when no work is left; the limit of 10000 keeps a
    // queue that never empties from hanging the test.
    while (Terrain::prepareWindStep() && steps < 10000) {
        ++steps;
    }
    EXPECT_GE(steps, 16) << "at least one wind of 16 frames, one frame a step";
    const auto drawn = AnimationCollection::instance().getDefinition(wind);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->frames, 16);
    EXPECT_EQ(lone.windAnimation(), wind);
    EXPECT_TRUE(AnimationCollection::instance().getDefinition(middle.windAnimation()));
}

TEST(TerrainLook, TheSideMeadowsAreTheLevelsRegions)
{
    using R = BackgroundDrawer::Region;
    // The order is shared by the whole program, so the tests that follow need the old value back.
    const std::vector<std::string> keptOrder = GameConstants::LEVEL_ORDER;
    struct Case {
        const char* name;
        std::vector<std::string> order;
        R region;
    };
    std::vector<std::string> order;
    for (int n = 0; n < 24; ++n) {
        order.push_back("level " + std::to_string(n));
    }
    // A name found in the order goes by its place, counted from 0: "level 9" is entry 9. "17" is
    // not in the order, so the number in the name decides, just as with the empty order. A name
    // with neither a place nor a number falls to Forest.
    const Case cases[] = {
        {"03", {}, R::Forest},
        {"12", {}, R::Farmland},
        {"20", {}, R::Town},
        {"my own level", {}, R::Forest},
        {"level 9", order, R::Farmland},
        {"level 23", order, R::Town},
        {"17", order, R::Town},
    };
    for (const Case& c : cases) {
        GameConstants::LEVEL_ORDER = c.order;
        Board board;
        LevelSave level = boardkit::emptyLevel();
        level.name = c.name;
        board.load(level);
        // The side meadows lie on the board's ground, over its own picture.
        const auto& ground = board.grid->checkerboard();
        // The last child is drawn on top, which is where the meadows must lie to cover the
        // ground's own picture.
        const auto margins = std::dynamic_pointer_cast<platform::Bitmap>(ground->getChildAt(ground->numChildren() - 1));
        ASSERT_TRUE(margins) << c.name;
        EXPECT_EQ(margins->bitmapData(), BackgroundDrawer::margins(c.region)) << c.name;
    }
    GameConstants::LEVEL_ORDER = keptOrder;
}
