// The level checks: every shipped level passes them, and each rule catches
// the small fixture level made to break it.
#include "content/LevelCheck.hpp"
#include "platform/storage/Folder.hpp"
#include "level-source/LevelSource.hpp"
#include "save/LevelFiles.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <iostream>
#include <string>
#include <vector>

namespace content {
namespace {

using namespace zozizav;
namespace fs = std::filesystem;

// The level texts come from the source tree, the .lvl files from the build tree, so the
// shipped-level tests judge what the last build left there.
const fs::path SOURCES = fs::path(ZZ_SOURCE_DIR) / "levels";
const fs::path SHIPPED = fs::path(ZZ_BUILD_DIR) / "app";

// Returns file names without their extension, sorted because a directory iterator gives no fixed
// order and the callers compare whole lists. The extension is given with its dot, as in ".lvl".
std::vector<std::string> namesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Throws instead of returning an error, so a mistyped fixture ends its test with the parser's
// message and cannot pass for a broken rule.
LevelSave parsed(const std::string& text, const std::string& name)
{
    auto level = LevelSource::parse(text, name);
    if (!level) {
        throw std::logic_error("fixture does not parse: " + level.error());
    }
    return std::move(level).value();
}

std::string sourceOf(const fs::path& file)
{
    auto text = platform::Folder::readFile(file);
    if (!text) {
        throw std::logic_error(text.error());
    }
    return {text.value().begin(), text.value().end()};
}

// True when at least one failure contains the text; further failures in the report do not matter.
bool mentions(const LevelReport& report, const std::string& text)
{
    return std::any_of(report.failures.begin(), report.failures.end(),
                       [&](const std::string& failure) { return failure.find(text) != std::string::npos; });
}

TEST(ShippedLevels, EveryShippedLevelPassesTheChecks)
{
    const std::vector<std::string> shipped = namesIn(SHIPPED, ".lvl");
    // Without this an empty folder would run the loop zero times and the test would pass.
    ASSERT_FALSE(shipped.empty()) << "no level files in " << SHIPPED;
    for (const std::string& name : shipped) {
        const LevelReport report = checkLevelFile(SHIPPED / (name + ".lvl"));
        std::cout << report.table() << "\n";
        EXPECT_TRUE(report.passes()) << report.table();
    }
}

// The build compiled every source, and the play order lists exactly those levels.
TEST(ShippedLevels, TheApplicationFolderHoldsTheCompiledSourcesInPlayOrder)
{
    const std::vector<std::string> sources = namesIn(SOURCES, std::string(LevelSource::EXTENSION));
    // Equality works both ways: a source without a compiled file fails, and so does a .lvl file
    // left behind by a deleted source.
    EXPECT_EQ(namesIn(SHIPPED, ".lvl"), sources);

    LevelSave::registerClassAliases();
    const platform::Folder app(SHIPPED, platform::Folder::Access::ReadOnly);
    for (const std::string& name : sources) {
        auto compiled = LevelFiles::readLevelFile(app, name + ".lvl");
        ASSERT_TRUE(compiled) << name << ": " << compiled.error();
        // Compares the whole compiled record with a fresh parse of its source, so a .lvl file that
        // is out of date fails even though its name is right.
        EXPECT_EQ(*compiled.value(), parsed(sourceOf(SOURCES / (name + ".txt")), name)) << name;
    }

    pugi::xml_document config;
    ASSERT_TRUE(config.load_file((fs::path(ZZ_SOURCE_DIR) / "app" / "config.xml").c_str()));
    std::vector<std::string> order;
    // A missing "levels" element gives an empty pugixml node, hence an empty order, which the
    // comparison below reports.
    for (const pugi::xml_node& level : config.document_element().child("levels").children("level")) {
        order.emplace_back(level.text().get());
    }
    std::vector<std::string> expected;
    for (const std::string& name : sources) {
        // The sources are sorted by name, so the play order in the configuration has to be the
        // name order too, with the extension written out.
        expected.push_back(name + ".lvl");
    }
    EXPECT_EQ(order, expected);
}

// A forest level "01" (budget 300) that passes: a wall of water along the top
// (33 tiles of terrain) and two routes of three pieces, neither straight.
struct Fixture {
    std::string name = "01";
    std::string start = "startRight at 4,5";
    std::string end = "endUp at 5,6";
    std::vector<std::string> extra;
    // Ten rows, each with 11 columns of terrain, a space and 11 columns of pieces. That makes 110
    // tiles, 33 of them water. The first index is the board row, counted from the top.
    std::vector<std::string> rows = {
        "wwwwwwwwwww ...........", "wwwwwwwwwww ...........", "wwwwwwwwwww ...........",
        "........... ...........", "........... ...........", "........... ...........",
        "........... ...........", "........... ...........", "........... ...........",
        "........... ...........",
    };

    [[nodiscard]] std::string text() const
    {
        std::string out = "start: " + start + "\nend: " + end + "\n";
        out += "legend: w WaterTerrain18\nlegend: T Tree1\nlegend: C CornTerrain\n";
        // Extra lines go in before "board:", so a test can add legend entries as well as effects.
        for (const std::string& line : extra) {
            out += line + "\n";
        }
        out += "board:\n";
        for (const std::string& row : rows) {
            out += row + "\n";
        }
        return out;
    }
    [[nodiscard]] LevelSave level() const { return parsed(text(), name); }
    [[nodiscard]] LevelReport check() const { return checkLevel(level()); }

    // Sets one tile of the terrain or the pieces map.
    Fixture& ground(int i, int j, char symbol)
    {
        // Column i is the character and row j the string, the reverse of the argument order.
        // Neither index is checked: i must be 0 to 10 and j 0 to 9.
        rows[std::size_t(j)][std::size_t(i)] = symbol;
        return *this;
    }
    Fixture& piece(int i, int j, char symbol)
    {
        // The pieces start after 11 terrain columns and the space, so piece(4, 5, '-') writes
        // rows[5][16].
        rows[std::size_t(j)][std::size_t(12 + i)] = symbol;
        return *this;
    }
};

TEST(LevelCheck, TheFixturePassesAndReportsItsFigures)
{
    const LevelReport report = Fixture().check();
    EXPECT_TRUE(report.passes()) << report.table();
    // Three bare tiles at 100 each: (4,5), then (5,5) or (4,6), then (5,6).
    EXPECT_EQ(report.cheapestCost, 300);
    EXPECT_EQ(report.budget, 300);
    EXPECT_EQ(report.route.size(), 3u);
    EXPECT_EQ(report.terrainTiles, 33);
    EXPECT_EQ(report.countdownSeconds, 30);
    EXPECT_DOUBLE_EQ(report.flowSpeed, 0.4);
    // Start and end share neither row nor column, so there is no straight route to price.
    EXPECT_FALSE(report.straightCost);
}

// One row of the table below: what is printed when the case goes wrong, the changed fixture, and a
// piece of the failure text to look for.
struct BrokenRule {
    const char* what;
    Fixture fixture;
    const char* failure;
};

// Changes a fresh passing fixture and returns it by value, so cases cannot affect each other.
Fixture with(std::function<void(Fixture&)> change)
{
    Fixture fixture;
    change(fixture);
    return fixture;
}

TEST(LevelCheck, EachFixtureBreakingOneRuleFailsOnThatRule)
{
    const std::vector<BrokenRule> cases = {
        {"the end is walled in by water",
         with([](Fixture& f) { f.ground(5, 5, 'w').ground(4, 6, 'w').ground(6, 6, 'w').ground(5, 7, 'w'); }),
         "no winnable route"},
        {"protesters stand on the end tile", with([](Fixture& f) {
             f.extra.push_back("effect: 60 second stationary protesters at 5,6");
         }),
         "no winnable route"},
        {"the start's pre-laid piece does not open to the start's side",
         with([](Fixture& f) { f.piece(4, 5, '|'); }), "no winnable route"},
        {"the end's pre-laid piece does not leave by the end's side", with([](Fixture& f) { f.piece(5, 6, '-'); }),
         "no winnable route"},
        {"the route would have to cross itself around the start", with([](Fixture& f) {
             for (int j = 3; j < 10; ++j) {
                 for (int i = 0; i < 11; ++i) {
                     f.ground(i, j, 'w');
                 }
             }
             // The start's side faces the way out, reached only through the
             // start again after a loop round it.
             for (auto [i, j] : {std::pair{5, 5}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 5}, {3, 5}, {2, 5}}) {
                 f.ground(i, j, '.');
             }
             f.start = "startRight at 5,5";
             f.end = "endRight at 2,5";
         }),
         "no winnable route"},
        {"the cheapest route costs far more than the budget", with([](Fixture& f) { f.end = "endUp at 8,8"; }),
         "more than 20 % from the budget of 300"},
        {"the straight route is a cheapest route", with([](Fixture& f) { f.end = "endLeft at 6,5"; }),
         "the straight route"},
        {"fewer than a quarter of the tiles have terrain", with([](Fixture& f) {
             for (int i = 5; i < 11; ++i) {
                 // Takes away six of the 33 water tiles. A quarter of 110 is 27.5, so 27 is just
                 // too few.
                 f.ground(i, 2, '.'); // 27 left
             }
         }),
         "fewer than a quarter"},
        {"corn in a forest level", with([](Fixture& f) { f.ground(9, 8, 'C'); }),
         "\"CornTerrain\" is not of the forest region"},
        {"a name of no region", with([](Fixture& f) { f.name = "25"; }), "not a level of a region"},
        {"children on the last column cannot be placed", with([](Fixture& f) {
             // Columns run from 0 to 10, so 10 is the last one.
             f.extra.push_back("effect: ChildrenPlaying at 10,8");
         }),
         "loading the board traced"},
    };
    for (const BrokenRule& rule : cases) {
        const LevelReport report = rule.fixture.check();
        // Looks for the expected failure without demanding that it is the only one, as one change
        // may break several rules.
        EXPECT_TRUE(mentions(report, rule.failure)) << rule.what << "\n" << report.table();
    }
}

TEST(LevelCheck, ARuleJustKeptPasses)
{
    // 28 tiles of terrain is a quarter and more.
    EXPECT_TRUE(with([](Fixture& f) {
                    for (int i = 6; i < 11; ++i) {
                        f.ground(i, 2, '.');
                    }
                }).check().passes());
    // Level 02's budget is 1100: a route of 13 pieces (+18 %) fits, one of 14 (+27 %) does not.
    const LevelReport fits = with([](Fixture& f) {
                                 // From (0,4) to (9,7) is 9 + 3 steps, so 13 tiles and 1300, under
                                 // the limit of 1320. One column further costs 1400.
                                 f.name = "02";
                                 f.start = "startRight at 0,4";
                                 f.end = "endUp at 9,7";
                             }).check();
    EXPECT_TRUE(fits.passes()) << fits.table();
    EXPECT_EQ(fits.cheapestCost, 1300);
    EXPECT_FALSE(with([](Fixture& f) {
                     f.name = "02";
                     f.start = "startRight at 0,4";
                     f.end = "endUp at 10,7";
                 }).check().passes());
    // Farmland may have corn (budget 1800, a route of 17 pieces).
    const LevelReport farm = with([](Fixture& f) {
                                 // From (0,3) to (10,9) is 10 + 6 steps, so 17 tiles and 1700,
                                 // inside the 1440 to 2160 that the budget allows. The corn shows
                                 // that the region comes from the level's name.
                                 f.name = "09";
                                 f.start = "startRight at 0,3";
                                 f.end = "endUp at 10,9";
                                 f.ground(9, 8, 'C');
                             }).check();
    EXPECT_TRUE(farm.passes()) << farm.table();
}

TEST(LevelCheck, TheRouteTakesPreLaidPiecesAsTheyLieOrGoesRound)
{
    // A piece that lies the route's way costs nothing.
    const LevelReport laid = with([](Fixture& f) { f.piece(4, 5, '-'); }).check();
    ASSERT_EQ(laid.route.size(), 3u) << laid.table();
    EXPECT_TRUE(laid.route[0].preLaid);
    EXPECT_EQ(laid.cheapestCost, 200);

    // A piece lying across one of the two ways leaves the other.
    const LevelReport round = with([](Fixture& f) { f.piece(5, 5, '-'); }).check();
    EXPECT_TRUE(round.passes()) << round.table();
    ASSERT_EQ(round.route.size(), 3u);
    EXPECT_EQ(round.route[1].i, 4);
    EXPECT_EQ(round.route[1].j, 6);
    EXPECT_EQ(round.route[1].piece, "bend1");
}

TEST(LevelCheck, TheRouteEntersByTheStartsSideAndPaysTheTerrainsMultiplier)
{
    // Let in through the right side of (4,5), the gas can only turn down.
    const LevelReport left = with([](Fixture& f) { f.start = "startLeft at 4,5"; }).check();
    ASSERT_FALSE(left.route.empty()) << left.table();
    EXPECT_EQ(left.route[0].piece, "bend2");
    EXPECT_EQ(left.cheapestCost, 300);

    // A dirt road across each way costs one piece more.
    const LevelReport road = with([](Fixture& f) {
                                 // The fixture's legend has no dirt road, so the symbol is added
                                 // before ground() uses it. Each way then has one road tile at 200
                                 // between two bare ones at 100.
                                 f.extra.push_back("legend: = dirtroadhorizontal");
                                 f.ground(5, 5, '=').ground(4, 6, '=');
                             }).check();
    EXPECT_EQ(road.cheapestCost, 400) << road.table();
}

TEST(LevelCheck, AmongTheCheapestRoutesTheOneWithFewestThreatsIsReported)
{
    // Runs twice with the tree on one way and then on the other, so a search that merely prefers
    // one direction fails one of the runs.
    for (auto [tree, other] : {std::pair{std::pair{5, 5}, std::pair{4, 6}}, {{4, 6}, {5, 5}}}) {
        const LevelReport report =
            with([tree = tree](Fixture& f) { f.ground(tree.first, tree.second, 'T'); }).check();
        ASSERT_EQ(report.route.size(), 3u) << report.table();
        EXPECT_EQ(report.cheapestCost, 300);
        EXPECT_EQ(report.threatsBesideRoute, 0);
        EXPECT_EQ(std::pair(report.route[1].i, report.route[1].j), other);
    }
    // With trees on both ways the route crushes one.
    const LevelReport both = with([](Fixture& f) { f.ground(5, 5, 'T').ground(4, 6, 'T'); }).check();
    // The cost stays at 300, so a tree adds a threat but no cost, and threats decide just between
    // routes of equal cost.
    EXPECT_EQ(both.cheapestCost, 300);
    EXPECT_EQ(both.threatsBesideRoute, 1);
}

TEST(LevelCheck, AFileThatNeedsRepairFailsOnReading)
{
    LevelSave level = Fixture().level();
    // The record is damaged after parsing and written as a file, because the repair is traced
    // while reading and checkLevel() alone would not show it.
    level.terrainTypes.pop_back(); // 10 columns
    const fs::path folder = fs::path(testing::TempDir()) / "levelcheck";
    fs::create_directories(folder);
    LevelSave::registerClassAliases();
    ASSERT_TRUE(platform::Folder::writeFileAtomically(folder / "01.lvl", level.encode()));
    const LevelReport report = checkLevelFile(folder / "01.lvl");
    EXPECT_TRUE(mentions(report, "reading the file traced")) << report.table();
    // The name comes from the file, "01.lvl", and still has to be right after a repair.
    EXPECT_EQ(report.name, "01");
}

} // namespace
} // namespace content
