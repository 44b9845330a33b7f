/*
 * Checks how a level's text becomes a LevelSave through LevelSource::parse, and how unusable text
 * is refused. A text holds key lines, a legend that gives map characters their terrain, and a
 * ten-row map; parse returns either the record or an error that begins with line and column. BOARD
 * serves the first three tests and uses T and ~, so a text that is to succeed must put both in its
 * legend. The last test checks the piece characters alone, in both directions.
 */
#include "level-source/LevelSource.hpp"

#include "constants/PipeTypes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zozizav {
namespace {

// The first block of a row is terrain, the second its pipe pieces; a row without a second block
// has no pieces. A block has one character for each of the eleven columns, and the top line is row
// 0. In the last row, = is the fourth character of its block and so lies at column 3, row 9.
const std::string BOARD = "board:\n"
                          "  TT.........   -7.........\n"
                          "  ...........   .L-........\n"
                          "  ...........\n"
                          "  ...........\n"
                          "  ...........\n"
                          "  ...........\n"
                          "  ...........\n"
                          "  ...........\n"
                          "  ...........\n"
                          "  ~~.......~.   ...=H.rJ|..\n";

std::string rows(int count)
{
    std::string out;
    for (int n = 0; n < count; ++n) {
        out += "  ...........\n";
    }
    return out;
}
// One row written out in a case plus these nine make a full board, so the row count cannot be the
// fault that gets reported.
const std::string NINE_ROWS = rows(9);

TEST(LevelSource, ASourceGivesTheLevelRecord)
{
    // The uneven spacing is part of the test: CRLF and LF endings are mixed, end: has no space
    // after its colon, and comments stand alone and after a value. The first effect has spaces in
    // its name, so the position must be split off at "at". The repeated 1 of treeHugger stays in
    // its list, and fine: without numbers is an empty list, not an error.
    const std::string text = "# a comment line\r\n"
                             "start: startRight at 0,0   # trailing comment\r\n"
                             "end:endLeft at 10,9\n"
                             "defectChance: 12.5\n"
                             "maxDefects: 2\n"
                             "dumpTruck: off\n"
                             "animal: deer at 3,4\n"
                             "animal: fish at 0,9\n"
                             "effect: 45 second stationary protesters at 6,2\n"
                             "effect: ChildrenPlaying at 1,1\n"
                             "treeHugger: 1 1 3\n"
                             "fine:\n"
                             "injunction: 5\n"
                             "legend: T Tree4\n"
                             "legend: ~ WaterTerrain18\n"
                             "\n"
                             + BOARD;
    auto parsed = LevelSource::parse(text, "07");
    ASSERT_TRUE(parsed) << parsed.error();
    const LevelSave& level = parsed.value();

    LevelSave expected;
    expected.name = "07";
    expected.percentChangeForBrokenPipes = 12.5;
    expected.maxLeaks = 2;
    expected.startType = "startRight";
    expected.endType = "endLeft";
    expected.endI = 10;
    expected.endJ = 9;
    expected.dumpTruckEnabled = false;
    // Grids are indexed by column and then row, 11 columns of 10 cells, while the map is written
    // row by row. The second character of the first map row thus lands in [1][0].
    expected.pipeTypes.assign(11, std::vector<std::string>(10, "noTile"));
    expected.terrainTypes.assign(11, std::vector<std::string>(10, "NoTerrain"));
    expected.terrainTypes[0][0] = expected.terrainTypes[1][0] = "Tree4";
    expected.terrainTypes[0][9] = expected.terrainTypes[1][9] = expected.terrainTypes[9][9] = "WaterTerrain18";
    expected.pipeTypes[0][0] = "horizontal";
    expected.pipeTypes[1][0] = "bend3";
    expected.pipeTypes[1][1] = "bend1";
    expected.pipeTypes[2][1] = "horizontal";
    expected.pipeTypes[3][9] = "horizontalResevoir";
    expected.pipeTypes[4][9] = "verticalResevoir";
    expected.pipeTypes[6][9] = "bend2";
    expected.pipeTypes[7][9] = "bend0";
    expected.pipeTypes[8][9] = "vertical";
    expected.animals = {{"deer", 3, 4}, {"fish", 0, 9}};
    expected.effects = {{"45 second stationary protesters", 6, 2}, {"ChildrenPlaying", 1, 1}};
    expected.threats.treesForTreeHugger = {1, 1, 3};
    expected.threats.farmerThreatForInunction = {5};
    EXPECT_EQ(level, expected);
}

TEST(LevelSource, EveryThreatKeyFillsItsOwnList)
{
    // Each list gets numbers, or a combination of numbers, of its own, so a key wired to another
    // list shows up: {0, 1} differs from both {0} and {1}.
    const std::string text = "start: startUp at 5,9\nend: endDown at 5,0\n"
                             "graffiti: 0\nfailedBomber: 1\ncrackBomber: 2\nprotesters: 3\n"
                             "pairProtesters: 4\ntreeHugger: 5\ninjunction: 0 1\nfine: 2 3\n"
                             "legend: T Tree1\nlegend: ~ WaterTerrain1\n"
                             + BOARD;
    auto parsed = LevelSource::parse(text, "01");
    ASSERT_TRUE(parsed) << parsed.error();
    const LevelSave& level = parsed.value();
    using List = LevelSave::ThreatList;
    EXPECT_EQ(level.threats.farmerThreatForGraffiti, List{0});
    EXPECT_EQ(level.threats.farmerThreatForFailedBomber, List{1});
    EXPECT_EQ(level.threats.farmerThreatForCrackBomber, List{2});
    EXPECT_EQ(level.threats.farmerThreatForProtester, List{3});
    EXPECT_EQ(level.threats.farmerThreatForRandomTargetProtester, List{4});
    EXPECT_EQ(level.threats.treesForTreeHugger, List{5});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(level.threats.farmerThreatForInunction, (List{0, 1}));
    EXPECT_EQ(level.threats.farmerThreatForFine, (List{2, 3}));
    // Left out, the other settings keep the record's own defaults.
    EXPECT_TRUE(level.dumpTruckEnabled);
    EXPECT_EQ(level.maxLeaks, 0);
    EXPECT_TRUE(level.animals.empty());
}

// Each fault is refused with the line and column it lies at.
TEST(LevelSource, AFaultIsRefusedWithItsLineAndColumn)
{
    const std::string head =
        "start: startRight at 0,0\nend: endLeft at 10,9\nlegend: T Tree4\nlegend: ~ WaterTerrain18\n";
    struct Case {
        std::string text;
        std::string error;
    };
    // Lines and columns count from 1, and the column points at the offending part: in "start:
    // startLeft at 11,2" the 11 begins at column 21. A missing start: or board: is reported one
    // line past the end, so three key lines and the eleven lines of BOARD give 15:1. A fault
    // within a line comes before missing parts, so the texts with only a start line need no board.
    // A second end: is refused as a repeat, not for its kind.
    const std::vector<Case> cases = {
        {head + "budget: 3\n" + BOARD, "5:1: unknown key \"budget\""},
        {head + "start: startUp at 1,1\n" + BOARD, "5:1: \"start\" is given twice (first on line 1)"},
        {head + "board:\n", "6:1: the board has 0 rows, not 10"},
        {"end: endLeft at 10,9\nlegend: T Tree4\nlegend: ~ WaterTerrain18\n" + BOARD,
         "15:1: the level has no \"start:\""},
        {head, "5:1: the level has no \"board:\""},
        {head + "dumpTruck on\n" + BOARD, "5:1: expected \"key: value\""},
        {head + ": 3\n" + BOARD, "5:1: a key is missing"},
        {head + "end: endSideways at 1,1\n" + BOARD, "5:1: \"end\" is given twice"},
        {"start: startSideways at 0,0\n", "1:8: unknown start kind \"startSideways\""},
        {"start: startLeft at 11,2\n", "1:21: the column must be from 0 to 10, not 11"},
        {"start: startLeft at 1,x\n", "1:23: the row must be a whole number"},
        {"start: startLeft at 1 2\n", "1:21: expected <column>,<row>"},
        {head + "animal: deer 3,4\n" + BOARD, "5:9: expected \"<animal> at <column>,<row>\""},
        {head + "animal: wolf at 3,4\n" + BOARD, "5:9: unknown animal \"wolf\""},
        {head + "effect: TileGraffiti at 3,4\n" + BOARD, "5:9: unknown effect \"TileGraffiti\""},
        {head + "fine: 1 6\n" + BOARD, "5:9: a threat level must be from 0 to 5, not 6"},
        {head + "fine: 1,2\n" + BOARD, "5:7: a threat level must be a whole number"},
        {head + "defectChance: 101\n" + BOARD, "5:15: the defect chance is a percentage"},
        {head + "defectChance: lots\n" + BOARD, "5:15: the defect chance must be a number"},
        {head + "maxDefects: -1\n" + BOARD, "5:13: the most defects must be a whole number"},
        {head + "dumpTruck: yes\n" + BOARD, "5:12: the dump truck is \"on\" or \"off\""},
        {head + "legend: . Tree1\n" + BOARD, "5:9: \".\" is bare ground"},
        {head + "legend: T Tree1\n" + BOARD, "5:9: \"T\" is already in the legend (line 3)"},
        {head + "legend: X Tree9\n" + BOARD, "5:11: unknown terrain kind \"Tree9\""},
        {head + "legend: XY Tree1\n" + BOARD, "5:9: expected \"legend: <character> <terrain kind>\""},
        {head + "board: now\n", "5:8: the map starts on the line after"},
        {head + "board:\n  TT..........\n", "6:3: a board row has 11 characters, not 12"},
        {head + "board:\n  ........... ........... x\n", "6:27: a board row is the terrain and the pieces"},
        {head + "board:\n  ...........   ....-.\n", "6:17: a board row has 11 characters, not 6"},
        {head + "board:\n  ...........\n", "7:1: the board has 1 rows, not 10"},
        {head + "board:\n  ...........\nfine: 3\n", "7:1: the board has 1 rows, not 10"},
        {head + "legend: : Tree1\n" + BOARD, "5:9: a map character must be a visible ASCII character"},
        {head + "board:\n  ..........X\n" + NINE_ROWS, "6:13: \"X\" is not in the legend"},
        {head + "board:\n  ........... ....+......\n" + NINE_ROWS, "6:19: \"+\" is not a piece"},
    };
    for (const Case& c : cases) {
        auto parsed = LevelSource::parse(c.text, "01");
        ASSERT_FALSE(parsed) << c.text;
        // Only as much of the message as the case spells out is compared, so a case may stop
        // before a detail such as the line of the first "end".
        EXPECT_EQ(parsed.error().substr(0, c.error.size()), c.error) << c.text;
    }
}

TEST(LevelSource, EveryPieceHasOneMapCharacter)
{
    // A copy, since the bare tile is added to it and the shared list must stay as it is.
    std::vector<std::string> kinds = PipeTypes::TILES_FOR_PIPE_PANEL;
    kinds.push_back(PipeTypes::NONE);
    std::string symbols;
    for (const std::string& kind : kinds) {
        const auto symbol = LevelSource::symbolOf(kind);
        ASSERT_TRUE(symbol) << kind;
        EXPECT_EQ(LevelSource::pieceOf(*symbol), kind);
        // symbols holds the characters met so far, so two kinds on one character, or a kind listed
        // twice, fail.
        EXPECT_EQ(symbols.find(*symbol), std::string::npos) << kind;
        symbols += *symbol;
    }
    EXPECT_FALSE(LevelSource::symbolOf("startLeft"));
    EXPECT_FALSE(LevelSource::pieceOf('x'));
}

} // namespace
} // namespace zozizav
