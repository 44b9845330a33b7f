/*
 * Checks that the catalogs of pipe pieces, fills, starts and ends agree with each other. A piece
 * names the fill for gas entering or leaving at a side, the fill's record names its piece and both
 * sides, and a start picks the fill for the piece laid in front of it. These links are plain
 * string ids, so a wrong id would show up only at lookup; the tables here follow them in both
 * directions. The fixture fills the four catalogs before each test.
 */
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace zozizav {
namespace {

// The side numbers used in the table rows and in the catalogs' records; 4 is the first number past
// them.
constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3;
const char* const NO = "noFill";

// SetUp runs again for each test. When the tests share one process, filling a catalog twice must
// not double its records, or the sizes checked in the last test would be wrong.
class PipeCatalogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartCollection::init();
        EndCollection::init();
        PipeCollection::init();
        FillCollection::init();
    }
};

TEST_F(PipeCatalogs, FillsByPieceAndSide)
{
    // What one piece does at one side. Gas entering bend0 at the left runs left to up; gas leaving
    // it at the left has come from the top, so the fill is up to left.
    struct Row {
        const char* pipe;
        int side;
        const char* entering; // getFillByStart(side)
        const char* leaving;  // getFillByEnd(side)
    };
    // Eight pieces with four sides each give 32 rows, closed sides included, so a fill set on a
    // wrong side is caught too.
    const Row rows[] = {
        {"horizontal", LEFT, "horizontalFillRight", "horizontalFillLeft"},
        {"horizontal", TOP, NO, NO},
        {"horizontal", RIGHT, "horizontalFillLeft", "horizontalFillRight"},
        {"horizontal", BOTTOM, NO, NO},
        {"vertical", LEFT, NO, NO},
        {"vertical", TOP, "verticalFillDown", "verticalFillUp"},
        {"vertical", RIGHT, NO, NO},
        {"vertical", BOTTOM, "verticalFillUp", "verticalFillDown"},
        {"bend0", LEFT, "bendFillLeftToUp", "bendFillUpToLeft"},
        {"bend0", TOP, "bendFillUpToLeft", "bendFillLeftToUp"},
        {"bend0", RIGHT, NO, NO},
        {"bend0", BOTTOM, NO, NO},
        {"bend1", LEFT, NO, NO},
        {"bend1", TOP, "bendFillUpToRight", "bendFillRightToUp"},
        {"bend1", RIGHT, "bendFillRightToUp", "bendFillUpToRight"},
        {"bend1", BOTTOM, NO, NO},
        {"bend2", LEFT, NO, NO},
        {"bend2", TOP, NO, NO},
        {"bend2", RIGHT, "bendFillRightToDown", "bendFillDownToRight"},
        {"bend2", BOTTOM, "bendFillDownToRight", "bendFillRightToDown"},
        {"bend3", LEFT, "bendFillLeftToDown", "bendFillDownToLeft"},
        {"bend3", TOP, NO, NO},
        {"bend3", RIGHT, NO, NO},
        {"bend3", BOTTOM, "bendFillDownToLeft", "bendFillLeftToDown"},
        {"horizontalResevoir", LEFT, "Horizontalreservoirfillright", "Horizontalreservoirfillleft"},
        {"horizontalResevoir", TOP, NO, NO},
        {"horizontalResevoir", RIGHT, "Horizontalreservoirfillleft", "Horizontalreservoirfillright"},
        {"horizontalResevoir", BOTTOM, NO, NO},
        {"verticalResevoir", LEFT, NO, NO},
        {"verticalResevoir", TOP, "VerticalReservoirFillDown", "VerticalReservoirFillUp"},
        {"verticalResevoir", RIGHT, NO, NO},
        {"verticalResevoir", BOTTOM, "VerticalReservoirFillUp", "VerticalReservoirFillDown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pipe) + " side " + std::to_string(row.side));
        const auto pipe = PipeCollection::getDefinition(row.pipe);
        ASSERT_NE(pipe, nullptr);
        EXPECT_EQ(pipe->getFillByStart(row.side), row.entering);
        EXPECT_EQ(pipe->getFillByEnd(row.side), row.leaving);
        // The fill's own record must tell the same story.
        if (std::string(row.entering) != NO) {
            const auto fill = FillCollection::getDefinition(row.entering);
            ASSERT_NE(fill, nullptr);
            EXPECT_EQ(fill->start, row.side);
            EXPECT_EQ(fill->tileType, row.pipe);
            EXPECT_EQ(fill->assetClass, fill->type);
        }
        if (std::string(row.leaving) != NO) {
            // For bend0 at TOP the leaving fill is "bendFillLeftToUp", and its record must have
            // exit 1.
            EXPECT_EQ(FillCollection::getDefinition(row.leaving)->exit, row.side);
        }
    }
    // A side past the last one throws instead of answering "noFill". The cast marks the result as
    // dropped on purpose.
    EXPECT_THROW((void)PipeCollection::getDefinition("bend0")->getFillByStart(4), std::out_of_range);
}

TEST_F(PipeCatalogs, PipeRowsAndTheirArt)
{
    struct Row {
        const char* type;
        const char* build;
        const char* blueprint;
        double fillSpeed;
    };
    // The order of the rows matters: the end of the test compares them with the pipe panel's list
    // place by place.
    const Row rows[] = {
        {"horizontal", "pipeBuildBhorizontal", "blueprint_horizontal", 1},
        {"vertical", "pipeBuildBVertical", "blueprint_vertical", 1},
        {"bend0", "pipeBuildBTopLeft", "blueprint_TopLeft", 1},
        {"bend1", "pipeBuildBTopRight", "blueprint_TopRight", 1},
        {"bend2", "pipeBuildBrass_bottomRight", "blueprint_bottomRight", 1},
        {"bend3", "pipeBuildBrass_bottomLeft", "blueprint_bottomLeft", 1},
        {"horizontalResevoir", "pipeBuildBrass_horizReservoir", "blueprint_horizReservoir", 0.55},
        {"verticalResevoir", "pipeBuildBrass_vertReservoir", "blueprint_vertReservoir", 0.55},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto pipe = PipeCollection::getDefinition(row.type);
        ASSERT_NE(pipe, nullptr);
        EXPECT_EQ(pipe->type, row.type);
        EXPECT_EQ(pipe->assetClass, row.type);
        EXPECT_EQ(pipe->buildAssetClass, row.build);
        EXPECT_EQ(pipe->bluePrintAsset, row.blueprint);
        EXPECT_DOUBLE_EQ(pipe->fillSpeed, row.fillSpeed);
    }
    EXPECT_EQ(PipeTypes::TILES_FOR_PIPE_PANEL, PipeTypes::FREQUENCY_ORDER);
    // The sizes must match before the loop, because the list is indexed with the row count.
    ASSERT_EQ(PipeTypes::TILES_FOR_PIPE_PANEL.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(PipeTypes::TILES_FOR_PIPE_PANEL[i], rows[i].type);
    }
}

// Four sides with three other sides each make 4 x 3 = 12 ways through a piece, and each must
// belong to exactly one plain fill.
TEST_F(PipeCatalogs, PlainFillsCoverEveryOrderedPairOnce)
{
    std::set<std::pair<int, int>> pairs;
    int reservoirs = 0;
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        // Reservoir fills are counted apart, as they repeat the pairs of the straight pieces: two
        // pieces with two directions each make 4.
        if (fill->tileType.find("Resevoir") != std::string::npos) {
            ++reservoirs;
            continue;
        }
        EXPECT_NE(fill->start, fill->exit) << fill->type;
        // insert() reports false in second when the pair is there already, which turns a doubled
        // way into a failure.
        EXPECT_TRUE(pairs.insert({fill->start, fill->exit}).second) << fill->type;
    }
    EXPECT_EQ(pairs.size(), 12u);
    EXPECT_EQ(reservoirs, 4);
}

TEST_F(PipeCatalogs, PipeKindFromEntryAndExitWithoutReservoirs)
{
    // Finds the piece by its way through instead of by id. Leaving out the reservoirs makes the
    // match unique, so the order of the records has no effect on it. With no match it gives
    // "noTile", as for a way that enters and leaves at the same side.
    auto kindFor = [](int entry, int exit) {
        for (const auto& fill : FillCollection::getAllDefinitions()) {
            if (fill->start == entry && fill->exit == exit && fill->tileType.find("Resevoir") == std::string::npos) {
                return fill->tileType;
            }
        }
        return std::string("noTile");
    };
    EXPECT_EQ(kindFor(LEFT, RIGHT), "horizontal");
    EXPECT_EQ(kindFor(RIGHT, TOP), "bend1");
    EXPECT_EQ(kindFor(BOTTOM, LEFT), "bend3");
    EXPECT_EQ(kindFor(TOP, TOP), "noTile");
}

TEST_F(PipeCatalogs, StartsAndEndsNameTheOppositeSide)
{
    // The direction is the side opposite to the one in the name, so "startLeft" holds RIGHT, which
    // is 2.
    const std::pair<const char*, int> starts[] = {
        {"startLeft", RIGHT}, {"startUp", BOTTOM}, {"startRight", LEFT}, {"startDown", TOP}};
    for (const auto& [type, side] : starts) {
        const auto start = StartCollection::getDefinition(type);
        ASSERT_NE(start, nullptr) << type;
        EXPECT_EQ(start->startDirection, side) << type;
        EXPECT_EQ(start->assetClass.className(), type);
    }
    const std::pair<const char*, int> ends[] = {
        {"endLeft", RIGHT}, {"endUp", BOTTOM}, {"endRight", LEFT}, {"endDown", TOP}};
    for (const auto& [type, side] : ends) {
        const auto end = EndCollection::getDefinition(type);
        ASSERT_NE(end, nullptr) << type;
        EXPECT_EQ(end->exitDirection, side) << type;
        EXPECT_EQ(end->assetClass.className(), type);
    }

    const auto startLeft = StartCollection::getDefinition("startLeft");
    // The start passes its direction on as the entering side: 2 on bend1 is right to up, the same
    // fill as in the table of pieces and sides.
    EXPECT_EQ(startLeft->getFillForPipe("bend1"), "bendFillRightToUp");
    EXPECT_EQ(startLeft->getFillForPipe("horizontal"), "horizontalFillLeft");
    // A vertical piece is closed on the right, so no fill fits.
    EXPECT_EQ(startLeft->getFillForPipe("vertical"), "noFill");
    // An id without a piece gives "noFill" too, so asking about an empty tile's kind does not
    // fail.
    EXPECT_EQ(startLeft->getFillForPipe("noTile"), "noFill");
    EXPECT_EQ(StartCollection::getDefinition("startDown")->getFillForPipe("verticalResevoir"),
              "VerticalReservoirFillDown");
}

TEST_F(PipeCatalogs, EachCatalogAnswersOnlyItsOwnIds)
{
    // The ids "noTile" and "noFill" stand for nothing there and must have no record, so callers
    // can tell them by the null.
    EXPECT_EQ(PipeCollection::getDefinition("noTile"), nullptr);
    EXPECT_EQ(FillCollection::getDefinition("noFill"), nullptr);
    EXPECT_EQ(StartCollection::getDefinition("endLeft"), nullptr);
    EXPECT_EQ(EndCollection::getDefinition("startLeft"), nullptr);
    EXPECT_EQ(PipeCollection::getDefinition("horizontalFillLeft"), nullptr);
    EXPECT_EQ(FillCollection::getDefinition("horizontal"), nullptr);
    EXPECT_EQ(PipeCollection::getDefinition("Horizontal"), nullptr);

    EXPECT_EQ(PipeCollection::getAllDefinitions().size(), 8u);
    // The 12 plain fills and the 4 of the reservoirs.
    EXPECT_EQ(FillCollection::getAllDefinitions().size(), 16u);
    EXPECT_EQ(StartCollection::getAllDefinitions().size(), 4u);
    EXPECT_EQ(EndCollection::getAllDefinitions().size(), 4u);

    auto list = PipeCollection::getAllDefinitions();
    // The list is the caller's own copy; emptying it must leave the catalog as it was.
    list.clear();
    EXPECT_EQ(PipeCollection::getAllDefinitions().size(), 8u);
    // Every lookup hands out the one shared record.
    const auto before = PipeCollection::getDefinition("bend2");
    // This compares pointers, so a new record with equal contents would not pass.
    EXPECT_EQ(PipeCollection::getDefinition("bend2"), before);
}

} // namespace
} // namespace zozizav
