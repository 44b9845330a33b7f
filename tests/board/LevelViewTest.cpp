// The level viewer run as its users run it: a level file written with the
// level record's own writer, the tool started on it, its picture read back.
#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/media/PngCodec.hpp"
#include "platform/storage/Folder.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace zozizav;
namespace fs = std::filesystem;

namespace {

const fs::path TOOL = fs::path(ZZ_BUILD_DIR) / "tools" / "level-view";

// A forest level as the shipped ones look: trees and bushes, a stream, a road,
// a farm with corn, a house and a church, a pipeline begun from the start, cows
// and sheep, children at play, a roosting bird and stationary protesters.
constexpr const char* TERRAIN[] = {
    "TT.B..TT.T.",
    "T...B.....T",
    ".......C.CC",
    ".....H.CCC.",
    "..........=",
    "..T...Tc..=",
    ".....W....=",
    "B....W....=",
    "....W..B..=",
    "T...W..TT.=",
};
constexpr const char* PIECES[] = {
    "...........",
    "...........",
    "...........",
    "...........",
    "---7.......",
    "...|.......",
    "...L-......",
    "...........",
    "...........",
    "...........",
};
// Bare tiles that nothing stands on, beside or over, one of each checker colour.
constexpr int BARE_I = 8, BARE_J = 6;

LevelSave forestLevel()
{
    using Tt = TerrainTypes;
    using Pt = PipeTypes;
    const std::map<char, std::string> ground = {
        {'.', Tt::NONE},   {'T', Tt::TREE_2},   {'B', Tt::BUSH_3},         {'W', Tt::WATER_3}, {'C', Tt::CORN},
        {'H', Tt::HOUSE},  {'c', Tt::CHURCH},   {'=', Tt::ROAD_VERTICAL},
    };
    const std::map<char, std::string> piece = {
        {'.', Pt::NONE}, {'-', Pt::HORIZONTAL}, {'|', Pt::VERTICAL}, {'7', Pt::BEND_DOWN_LEFT}, {'L', Pt::BEND_UP_RIGHT},
    };
    LevelSave level;
    level.name = "03";
    level.terrainTypes.assign(11, std::vector<std::string>(10));
    level.pipeTypes.assign(11, std::vector<std::string>(10));
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 11; ++i) {
            level.terrainTypes[std::size_t(i)][std::size_t(j)] = ground.at(TERRAIN[j][i]);
            level.pipeTypes[std::size_t(i)][std::size_t(j)] = piece.at(PIECES[j][i]);
        }
    }
    level.startType = Pt::START_RIGHT;
    level.startI = 0;
    level.startJ = 4;
    level.endType = Pt::END_DOWN;
    level.endI = 9;
    level.endJ = 9;
    level.percentChangeForBrokenPipes = 10;
    level.maxLeaks = 2;
    level.animals = {{"cow", 1, 8}, {"cow", 2, 8}, {"sheep", 6, 2}, {"deer", 9, 4}};
    level.effects = {{"ChildrenPlaying", 6, 1}, {"BirdRoosting", 9, 0}, {"30 second stationary protesters", 6, 8}};
    level.threats.farmerThreatForFine = {2, 4};
    return level;
}

struct ToolRun {
    int status = -1;
    std::string output;
};

/// Runs the viewer with its standard output and error together.
ToolRun view(const fs::path& in, const fs::path& out)
{
    const std::string command = "'" + TOOL.string() + "' '" + in.string() + "' '" + out.string() + "' 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> chunk{};
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
        run.output.append(chunk.data(), n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

class LevelView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(TOOL)) << TOOL << " is not built (target level-view)";
        LevelSave::registerClassAliases();
        _dir = fs::temp_directory_path() /
               ("zz-level-view-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path write(const std::string& name, const LevelSave& level) const
    {
        const fs::path file = _dir / name;
        const auto bytes = level.encode();
        EXPECT_TRUE(platform::Folder::writeFileAtomically(file, bytes));
        return file;
    }
    fs::path writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const fs::path file = _dir / name;
        EXPECT_TRUE(platform::Folder::writeFileAtomically(file, bytes));
        return file;
    }
    [[nodiscard]] fs::path out(const std::string& name) const { return _dir / name; }

    fs::path _dir;
};

std::shared_ptr<platform::BitmapData> readPng(const fs::path& file)
{
    auto bytes = platform::Folder::readFile(file);
    if (!bytes) {
        return nullptr;
    }
    auto image = platform::PngCodec::decode(bytes.value());
    return image ? image.value() : nullptr;
}

std::uint32_t rgb(const platform::BitmapData& image, double x, double y)
{
    return image.getPixel32(int(x), int(y)) & 0xFFFFFF;
}

/// Whether a pixel is more than the faint grass of bare ground away from the checker colour.
bool offChecker(std::uint32_t pixel, std::uint32_t checker)
{
    for (const int shift : {0, 8, 16}) {
        if (std::abs(int(pixel >> shift & 0xFF) - int(checker >> shift & 0xFF)) > 34) {
            return true;
        }
    }
    return false;
}

/// How many of the tile's pixels (on a grid of 5) differ from its checker colour by more
/// than the grass drawn on bare ground.
int coveredPixels(const platform::BitmapData& image, int i, int j)
{
    const double side = PlatformSettings::TILE_WIDTH;
    const double x = PlatformSettings::GRID_X + i * side;
    const double y = PlatformSettings::GRID_Y + j * side;
    const std::uint32_t checker = (i + j) % 2 == 1 ? GameConstants::CHECKER_ONE : GameConstants::CHECKER_TWO;
    int covered = 0;
    for (int dy = 2; dy < side; dy += 5) {
        for (int dx = 2; dx < side; dx += 5) {
            covered += int(offChecker(rgb(image, x + dx, y + dy), checker));
        }
    }
    return covered;
}

} // namespace

TEST_F(LevelView, DrawsAShippedLikeLevelOnTheBoard)
{
    const fs::path picture = out("03.png");
    const ToolRun run = view(write("03.lvl", forestLevel()), picture);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto image = readPng(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 1024);
    ASSERT_EQ(image->height(), 768);

    // The checkerboard lies where the board is, in its two colours.
    EXPECT_EQ(coveredPixels(*image, BARE_I, BARE_J), 0);
    EXPECT_EQ(coveredPixels(*image, BARE_I, BARE_J + 1), 0) << "the other checker colour";
    // Terrain, pieces and what stands on the board cover their tiles.
    struct Covered {
        const char* what;
        int i, j;
    };
    for (const Covered& c : {Covered{"a tree", 0, 0}, Covered{"water", 5, 6}, Covered{"the house", 5, 3},
                             Covered{"a road", 10, 6}, Covered{"corn", 8, 3}, Covered{"a straight piece", 1, 4},
                             Covered{"a bend", 3, 6}, Covered{"a cow", 1, 8}, Covered{"the sheep", 6, 2},
                             Covered{"the deer", 9, 4}, Covered{"the children", 6, 1}, Covered{"the protesters", 6, 8}}) {
        EXPECT_GT(coveredPixels(*image, c.i, c.j), 5) << c.what;
    }
    // The background frames the board: the screen above it is neither black nor the checker colour.
    int background = 0;
    for (double x = 10; x < 1014; x += 50) {
        const std::uint32_t pixel = rgb(*image, x, PlatformSettings::GRID_Y - 30);
        background += int(pixel != 0 && pixel != GameConstants::CHECKER_ONE && pixel != GameConstants::CHECKER_TWO);
    }
    EXPECT_GT(background, 15);
}

TEST_F(LevelView, PrintsWhatItSkipped)
{
    LevelSave level = forestLevel();
    level.terrainTypes[BARE_I][BARE_J] = "Lava";
    level.pipeTypes[6][6] = "spiral";
    level.animals.push_back({"dragon", 2, 2});
    const fs::path picture = out("skips.png");
    const ToolRun run = view(write("odd name.lvl", level), picture);
    EXPECT_EQ(run.status, 0) << run.output;
    auto times = [&run](const std::string& text) {
        int n = 0;
        for (auto at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(times("LEVEL DATA ERROR: Terrain type doesn't exist: Lava 8 6\n"), 1) << run.output;
    EXPECT_EQ(times("spiral 6 6\n"), 1) << run.output;
    EXPECT_EQ(times("dragon 2 2\n"), 1) << run.output;
    const auto image = readPng(picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(coveredPixels(*image, BARE_I, BARE_J), 0) << "the unknown terrain is left bare";
}

TEST_F(LevelView, FailsOnAFileItCannotLoad)
{
    LevelSave offTheBoard = forestLevel();
    offTheBoard.startI = 11;
    const auto good = forestLevel().encode();
    struct Bad {
        const char* what;
        fs::path file;
    };
    const Bad cases[] = {
        {"no such file", _dir / "missing.lvl"},
        {"not a level record", writeBytes("noise.lvl", {0x0A, 0x0B, 0x01, 0x03, 0xFF})},
        {"a cut file", writeBytes("cut.lvl", std::vector<std::uint8_t>(good.begin(), good.begin() + 40))},
        {"a start off the board", write("off.lvl", offTheBoard)},
        {"a folder", _dir},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path picture = out("bad.png");
        const ToolRun run = view(c.file, picture);
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("cannot load"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(picture));
    }
}
