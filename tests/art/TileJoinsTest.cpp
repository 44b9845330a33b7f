// The join table against the drawn tiles: each edge is wet (or road) exactly
// where the table says, and tiles that the table lets meet continue each
// other pixel for pixel across the shared edge.
#include "ArtProbe.hpp"

#include "art/ArtFamilies.hpp"
#include "art/board/TileJoins.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zozizav {
namespace {

using Edge = TileJoins::Edge;

// Keeps frame 0 of a tile by its id for the whole run, so the pair loops below do not ask for the
// same picture again. The reference stays good while further ids are added, because a std::map
// does not move its entries; the meeting test relies on this when it holds two tiles at once.
const artprobe::Image& tile(const std::string& id)
{
    static std::map<std::string, artprobe::Image> cache;
    auto& image = cache[id];
    // A new id starts as an empty entry made by the line above, and an entry that is still empty
    // is asked for again on the next call.
    if (!image) {
        image = artprobe::frame(id, 0);
    }
    return image;
}

// The pixel just inside side `side`, `along` pixels from its left or top end.
std::uint32_t edgePixel(const platform::BitmapData& b, int side, int along)
{
    // Sides run 0 left, 1 top, 2 right, 3 bottom, so (side + 2) % 4 is the side opposite. The far
    // edges are at 64, the last index of a 65-pixel tile.
    switch (side) {
    case 0: return b.getPixel32(0, along);
    case 1: return b.getPixel32(along, 0);
    case 2: return b.getPixel32(64, along);
    default: return b.getPixel32(along, 64);
    }
}

bool isWater(std::uint32_t p)
{
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Blue must lead red by more than 40 and green by at least 1: with red 60 and green 90, blue
    // 101 is water and 100 is not.
    return artprobe::alphaOf(p) >= 200 && b > r + 40 && b > g;
}

TEST(TileJoins, CoversEveryWaterAndRoadIdOnce)
{
    std::set<std::string> expected, listed;
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        if (std::string(e.group) == "water" || std::string(e.group) == "road") {
            expected.insert(e.id);
        }
    }
    for (const TileJoins::Row& row : TileJoins::all()) {
        // A repeated id makes insert return false here; the set comparison below would not notice
        // it.
        EXPECT_TRUE(listed.insert(row.id).second) << row.id;
    }
    EXPECT_EQ(listed, expected);
}

TEST(TileJoins, EdgesAreWetOrPavedWhereTheTableSays)
{
    for (const TileJoins::Row& row : TileJoins::all()) {
        const auto& image = *tile(row.id);
        for (int side = 0; side < 4; ++side) {
            const Edge e = row.edges[std::size_t(side)];
            if (row.kind == TileJoins::Kind::Water) {
                const bool firstWet = e == Edge::Full || e == Edge::First;
                const bool secondWet = e == Edge::Full || e == Edge::Second;
                // The samples at 14 and 50 lie in different halves of the edge, so a half-wet edge
                // can be told from a full one and from its mirror image.
                EXPECT_EQ(isWater(edgePixel(image, side, 14)), firstWet) << row.id << " side " << side;
                EXPECT_EQ(isWater(edgePixel(image, side, 50)), secondWet) << row.id << " side " << side;
            } else {
                const bool paved = artprobe::alphaOf(edgePixel(image, side, 32)) >= 200;
                EXPECT_EQ(paved, e == Edge::Full) << row.id << " side " << side;
            }
        }
    }
}

TEST(TileJoins, TilesThatMeetContinueEachOther)
{
    int pairs = 0;
    std::set<std::string> joined;
    for (const TileJoins::Row& a : TileJoins::all()) {
        for (const TileJoins::Row& b : TileJoins::all()) {
            // Left and up need no turn of their own, since the two outer loops also bring the same
            // pair in swapped order.
            for (const int side : {2, 3}) { // b to the right of a, or below it
                if (!TileJoins::meet(a, side, b)) {
                    continue;
                }
                ++pairs;
                joined.insert(a.id);
                joined.insert(b.id);
                const auto& ia = *tile(a.id);
                const auto& ib = *tile(b.id);
                int alike = 0;
                for (int k = 0; k < 65; ++k) {
                    const std::uint32_t p = edgePixel(ia, side, k), q = edgePixel(ib, (side + 2) % 4, k);
                    auto close = [](std::uint32_t u, std::uint32_t v, int shift) {
                        return std::abs(int((u >> shift) & 0xFF) - int((v >> shift) & 0xFF)) <= 40;
                    };
                    const bool bothSeen = artprobe::alphaOf(p) >= 128 && artprobe::alphaOf(q) >= 128;
                    // Alpha has to be close at each pixel, but colours count only where both
                    // pixels are at least half opaque: alphas of 100 and 130 match whatever their
                    // colours.
                    alike += close(p, q, 24) && (!bothSeen || (close(p, q, 16) && close(p, q, 8) && close(p, q, 0)));
                }
                EXPECT_GE(alike, 60) << a.id << (side == 2 ? " | " : " / ") << b.id;
            }
        }
    }
    // Without this a table that let nothing meet would pass, as the loop would have checked no
    // pair.
    EXPECT_GT(pairs, 100);
    for (const TileJoins::Row& row : TileJoins::all()) {
        if (std::string(row.artClass) != "watersolidwithedge") {
            EXPECT_TRUE(joined.contains(row.id)) << row.id << " meets nothing";
        }
    }
}

} // namespace
} // namespace zozizav
