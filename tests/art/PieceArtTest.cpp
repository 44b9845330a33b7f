// The board's pictures against the catalogs they serve: openings where the
// pipe catalog opens a piece, gas that runs from a fill's entry to its exit
// and arrives there on the hand-over frame, markers that point the way the
// gas goes, and the corn's wind clip starting and ending on the corn tile.
#include "ArtProbe.hpp"

#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "constants/FillTypes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zozizav {
namespace {

// The pixel just inside the middle of a side.
std::pair<int, int> sideMiddle(int side)
{
    // Sides count round from the left: 0 left, 1 top, 2 right, 3 bottom, so the side opposite is
    // (side + 2) % 4. On a 65-pixel tile the indices run 0 to 64 and 32 is the exact middle.
    switch (side) {
    case 0: return {0, 32};
    case 1: return {32, 0};
    case 2: return {64, 32};
    default: return {32, 64};
    }
}

int alphaAt(const platform::BitmapData& b, int side)
{
    const auto [x, y] = sideMiddle(side);
    return artprobe::alphaOf(b.getPixel32(x, y));
}

// Whether gas shows in the bore `depth` pixels in from the middle of a side, where the fill
// over the piece looks different from the bare piece: the flanges lie over the gas at the
// sides themselves.
bool gasAt(const platform::BitmapData& fill, const platform::BitmapData& piece, int side, int depth = 8)
{
    auto [x, y] = sideMiddle(side);
    // Steps inward from the edge: with depth 8, side 0 samples (8, 32) and side 3 samples (32,
    // 56).
    x += side == 0 ? depth : side == 2 ? -depth : 0;
    y += side == 1 ? depth : side == 3 ? -depth : 0;
    const std::uint32_t f = fill.getPixel32(x, y), p = piece.getPixel32(x, y);
    // A clear fill pixel has colour channels that would differ from the pipe's and pass for gas,
    // so anything below alpha 200 is ruled out before colours are compared.
    if (artprobe::alphaOf(f) < 200) {
        return false;
    }
    // Sums the red, green and blue differences, 0 to 765. Three channels each off by 20 make 60,
    // which still counts as the bare piece.
    int d = 0;
    for (const int shift : {16, 8, 0}) {
        d += std::abs(int((f >> shift) & 0xFF) - int((p >> shift) & 0xFF));
    }
    return d > 60;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages only fully opaque pixels, so smoothed edges don't pull the colour. The fields hold sums
// until the division at the end; a picture with no opaque pixel gives zeros.
Mean meanOfSolid(const platform::BitmapData& image)
{
    Mean m;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = image.getPixel32(x, y);
            if (artprobe::alphaOf(p) == 255) {
                m.r += (p >> 16) & 0xFF;
                m.g += (p >> 8) & 0xFF;
                m.b += p & 0xFF;
                ++n;
            }
        }
    }
    if (n) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

// Fills the catalogs once, before the first test of the suite. The tests only read them, so they
// can run in any order.
class PieceArt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PipeCollection::init();
        FillCollection::init();
        StartCollection::init();
        EndCollection::init();
    }
};

TEST_F(PieceArt, EveryPieceOpensExactlyWhereTheCatalogOpensIt)
{
    for (const auto& piece : PipeCollection::getAllDefinitions()) {
        const auto image = artprobe::frame(piece->assetClass, 0);
        for (int side = 0; side < 4; ++side) {
            // A piece is open on a side when some fill can start there. The two alpha bounds leave
            // a gap, so a half-clear side, at 128 say, fails whichever way the catalog has it.
            const bool open = piece->getFillByStart(side) != FillTypes::NONE;
            if (open) {
                EXPECT_GE(alphaAt(*image, side), 220) << piece->type << " closed on side " << side;
            } else {
                EXPECT_LE(alphaAt(*image, side), 30) << piece->type << " open on side " << side;
            }
        }
    }
}

TEST_F(PieceArt, ReservoirsStandApartFromThePlainPieces)
{
    // Only the first element needs to spell out std::pair: it fixes the list's type and the braces
    // after it convert.
    for (const auto& [plain, reservoir] : {std::pair{"horizontal", "horizontalResevoir"}, {"vertical", "verticalResevoir"}}) {
        const auto a = artprobe::frame(plain, 0), b = artprobe::frame(reservoir, 0);
        // 65 * 65 / 6 is 704 in whole numbers, so more than 704 of the tile's 4225 pixels have to
        // differ.
        EXPECT_GT(artprobe::differing(*a, *b), std::size_t(65 * 65 / 6)) << reservoir;
    }
}

TEST_F(PieceArt, GasRunsFromTheEntryAndReachesTheExitOnTheHandOverFrame)
{
    // Also guards the loop below, which would pass without checking anything if the catalog were
    // empty.
    ASSERT_EQ(FillCollection::getAllDefinitions().size(), 16u);
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        const std::string& id = fill->assetClass;
        const int frames = artprobe::definitions().at(id).frames;
        // Frame 62 is rendered below, so a clip needs at least 63 frames; the assertion ends the
        // test before a shorter one is asked for it.
        ASSERT_GE(frames - 1, 62) << id;
        const auto empty = artprobe::frame(id, 0);
        EXPECT_EQ(artprobe::emptyShareOfBounds(*empty), 1) << id << " frame 0 is not empty";

        const auto piece = artprobe::frame(fill->tileType, 0);
        // Early enough that the gas has entered but not crossed: the same frame must show it at
        // the entry and not at the exit.
        const auto early = artprobe::frame(id, 12);
        EXPECT_TRUE(gasAt(*early, *piece, fill->start)) << id << ": no gas at the entry";
        EXPECT_FALSE(gasAt(*early, *piece, fill->exit)) << id;
        // Together with frame 62 this brackets the arrival: the gas has to reach the exit after
        // frame 48 and no later than 62.
        const auto late = artprobe::frame(id, 48);
        EXPECT_FALSE(gasAt(*late, *piece, fill->exit)) << id << ": the gas is at the exit long before the hand-over frame";
        const auto handOver = artprobe::frame(id, 62);
        EXPECT_TRUE(gasAt(*handOver, *piece, fill->exit)) << id << ": the gas has not reached the exit";
        // The piece stays whole over the gas: its ends are as solid as the piece's own.
        EXPECT_GE(alphaAt(*handOver, fill->exit), 220) << id;
        // Gas must still stand at both ends when the clip finishes, so a fill that drains behind
        // its front fails.
        const auto last = artprobe::frame(id, frames - 1);
        EXPECT_TRUE(gasAt(*last, *piece, fill->start)) << id;
        EXPECT_TRUE(gasAt(*last, *piece, fill->exit)) << id;

        // The gas must read against the pipe around it.
        const Mean gas = meanOfSolid(*last);
        const Mean pipe = meanOfSolid(*artprobe::frame(fill->tileType, 0));
        // Straight-line distance between the two mean colours: 35 apart on every channel gives
        // about 60.6 and passes, 34 gives about 58.9 and fails.
        EXPECT_GT(std::hypot(gas.r - pipe.r, gas.g - pipe.g, gas.b - pipe.b), 60) << id;
    }
}

TEST_F(PieceArt, CracksStopOnTheOpenCrack)
{
    for (const char* id : {"crackhorizontaltop", "crackhorizontalbottom", "crackverticalleft", "crackverticalright",
                           "crackReshorizontaltop", "crackReshorizontalbottom", "crackResverticalleft",
                           "crackResverticalright", "crackbendtopleft", "crackbendtopright", "crackbendbottomright",
                           "crackbendbottomleft"}) {
        const auto& d = artprobe::definitions().at(id);
        EXPECT_FALSE(d.loops) << id;
        // Counts dark, nearly opaque pixels. The alpha test matters because a clear pixel stored
        // as zero would have no brightness and count as crack.
        auto darkPixels = [&](int index) {
            const auto image = artprobe::frame(id, index);
            int n = 0;
            for (int y = 0; y < 65; ++y) {
                for (int x = 0; x < 65; ++x) {
                    const auto p = image->getPixel32(x, y);
                    n += artprobe::alphaOf(p) >= 200 && artprobe::luma(p) < 60 ? 1 : 0;
                }
            }
            return n;
        };
        const int first = darkPixels(0), last = darkPixels(d.frames - 1);
        EXPECT_GE(last, 30) << id;
        // The count on the last frame alone proves little, since dark outlines could already be
        // there on frame 0; it has to grow.
        EXPECT_GT(last, first) << id << ": the crack does not open";
    }
}

TEST_F(PieceArt, MarkersPointTheWayTheGasGoes)
{
    // Finds the solid pixel farthest from the tile's centre and names the side it lies towards by
    // the longer of its two offsets. Pixel (60, 32) is 28 right and 0 down, so side 2. Equal
    // offsets count as top or bottom, the first of equally far pixels wins, and a picture with
    // nothing solid gives -1, which matches no side.
    auto tipSide = [](const std::string& name) {
        const auto image = artprobe::frame(name, 0);
        double best = -1;
        int side = -1;
        for (int y = 0; y < 65; ++y) {
            for (int x = 0; x < 65; ++x) {
                if (!artprobe::solid(*image, x, y)) {
                    continue;
                }
                const double dx = x + 0.5 - 32.5, dy = y + 0.5 - 32.5, d = std::hypot(dx, dy);
                if (d > best) {
                    best = d;
                    side = std::abs(dx) > std::abs(dy) ? (dx < 0 ? 0 : 2) : (dy < 0 ? 1 : 3);
                }
            }
        }
        return side;
    };
    for (const auto& start : StartCollection::getAllDefinitions()) {
        // The gas comes in through startDirection and heads for the opposite side.
        EXPECT_EQ(tipSide(start->type), (start->startDirection + 2) % 4) << start->type;
    }
    // An end marker points at the exit side itself, so there is no half turn here as there is for
    // the starts.
    for (const auto& end : EndCollection::getAllDefinitions()) {
        EXPECT_EQ(tipSide(end->type), end->exitDirection) << end->type;
    }
}

TEST_F(PieceArt, WindOverTheCornStartsAndEndsOnTheCornTile)
{
    const auto corn = artprobe::frame("CornTerrain", 0);
    const int frames = artprobe::definitions().at("wheatsectionblowing").frames;
    // No pixel may differ, so swapping the still tile for the clip, or back again, shows no jump.
    EXPECT_EQ(artprobe::differing(*artprobe::frame("wheatsectionblowing", 0), *corn), 0u);
    EXPECT_EQ(artprobe::differing(*artprobe::frame("wheatsectionblowing", frames - 1), *corn), 0u);
    // Without this a clip that never moves would pass both checks above.
    EXPECT_GT(artprobe::differing(*artprobe::frame("wheatsectionblowing", frames / 2), *corn), 200u);
    EXPECT_FALSE(artprobe::definitions().at("wheatsectionblowing").loops);
}

} // namespace
} // namespace zozizav
