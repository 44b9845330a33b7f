// The farmer's and the boss's art, checked on the frames the animation cache
// would make of it: every resource passes the art gates, the moods escalate
// visibly in the face, transitions join the moods up, the clips keep to their
// memory budget, and the props fit where the game puts them.
#include "art/characters/CharacterArt.hpp"
#include "art/ArtFamilies.hpp"
#include "art/characters/BossDrawer.hpp"
#include "art/characters/CharacterProps.hpp"
#include "art/characters/FarmerDrawer.hpp"
#include "art/characters/MoodClips.hpp"
#include "art/kit/ArtFrames.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zozizav {
namespace {

using Bitmap = std::shared_ptr<platform::BitmapData>;

// --- the frames as the animation cache converts them, once per run ---

struct Converted {
    // The separate pictures cut from the sheet. Several frames may point at the same cell, so this
    // can be shorter than order.
    std::vector<Bitmap> cells;
    std::vector<int> order; // cell of each frame
    // Goes from frame number to cell number to picture. Nothing checks the index: it must lie
    // between 0 and frames() - 1.
    [[nodiscard]] const platform::BitmapData& frame(int index) const
    {
        return *cells[std::size_t(order[std::size_t(index)])];
    }
    // Counts the frames of the animation, not the stored pictures; a held pose adds to this but
    // not to cells.
    [[nodiscard]] int frames() const { return int(order.size()); }
};

// Throws for an unknown id, so a mistyped name in a test shows up as an error naming it.
const CharacterArt::Definition& definitionOf(const std::string& id)
{
    for (const auto& d : CharacterArt::definitions()) {
        if (d.id == id) {
            return d;
        }
    }
    throw std::logic_error("no definition of " + id);
}

// Converts a clip on first request and keeps the result for the rest of the run. References to
// std::map elements stay valid when others are added, so a test can hold several clips while it
// asks for more.
const Converted& converted(const std::string& id)
{
    static std::map<std::string, Converted> cache;
    if (const auto it = cache.find(id); it != cache.end()) {
        return it->second;
    }
    const auto& def = definitionOf(id);
    AnimationConfig d;
    d.type = id;
    // Dereferenced unchecked: an id with a definition must also have art.
    d.assetClass = *findCharacterArt(id);
    d.frames = def.frames;
    d.frameWidth = def.width;
    d.frameHeight = def.height;
    // Turns on the merging of frames, which is why the sheet is read below as cells plus a frame
    // order rather than as one cell per frame.
    d.optimizeFrames = true;
    AnimationUtils::createSpriteSheetFromMovieClip(d);
    Converted out;
    // The sheet is a single row of cells, so its width gives their number: 1200 pixels at 200 a
    // cell make 6.
    const int cells = d.spriteSheet->width() / def.width;
    for (int i = 0; i < cells; ++i) {
        auto cell = std::make_shared<platform::BitmapData>(def.width, def.height, true, 0);
        cell->copyPixels(*d.spriteSheet, {double(i) * def.width, 0, double(def.width), double(def.height)}, {0, 0});
        out.cells.push_back(cell);
    }
    // Without a frame order the clip counts as having no frames.
    out.order = d.frameOrder.value_or(std::vector<int>{});
    return cache.emplace(id, std::move(out)).first->second;
}

// Up to eight frames spread over a clip, first and last among them. Where a pick shows the
// same cell as the pick before (a held pose), the next frame that shows another is taken.
std::vector<int> sampled(const Converted& clip)
{
    const int frames = clip.frames();
    const int samples = std::min(frames, 8);
    std::vector<int> picks;
    for (int k = 0; k < samples; ++k) {
        // Spreads the picks evenly and rounds: 31 frames and 8 samples give 0, 4, 9, 13, 17, 21,
        // 26 and 30. A lone sample is set to 0 directly, since samples - 1 would divide by zero.
        int index = samples == 1 ? 0 : int(std::lround(double(k) * (frames - 1) / (samples - 1)));
        if (!picks.empty()) {
            const int previous = clip.order[std::size_t(picks.back())];
            // Compares cell numbers instead of pixels, which is enough to walk past a held pose.
            while (index < frames && clip.order[std::size_t(index)] == previous) {
                ++index;
            }
            // The walk may run off the end, or an earlier pick may already have walked past this
            // position. Skipping keeps the picks rising, so fewer than eight can come back.
            if (index >= frames || index <= picks.back()) {
                continue;
            }
        }
        picks.push_back(index);
    }
    return picks;
}

// --- pixel measures ---

int alphaAt(const platform::BitmapData& b, int x, int y)
{
    // Outside the picture counts as clear. A shape touching the border therefore has a rim there,
    // and measure can look around a pixel without bounds checks of its own.
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) {
        return 0;
    }
    // Pixels are packed as ARGB, with alpha in the top byte.
    return int(b.getPixel32(x, y) >> 24);
}

// Brightness from 0 to 255: the weights add up to 1, so the grey 0x808080 gives 128. Alpha is
// ignored, so callers test it separately.
double luma(std::uint32_t argb)
{
    return 0.3 * ((argb >> 16) & 0xFF) + 0.59 * ((argb >> 8) & 0xFF) + 0.11 * (argb & 0xFF);
}

// Stricter than the 128 threshold used elsewhere: a single pixel of alpha 1 already makes the
// picture not blank.
bool blank(const platform::BitmapData& b)
{
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (alphaAt(b, x, y) > 0) {
                return false;
            }
        }
    }
    return true;
}

// The zeros are also what a fully transparent picture gets, and they fail the gates on colours,
// soft edges and ink.
struct Gates {
    double fillOfBox = 0;   // solid pixels over the bounding box of the silhouette
    int colours = 0;        // distinct colours at 5 bits a channel
    double partialEdge = 0; // share of the silhouette's rim that is partly transparent
    double inkedEdge = 0;   // share of the silhouette's rim with ink beside it
};

// Works in two passes: the first finds the bounding box, the solid pixels and the colours, the
// second judges the rim. A pixel is solid from alpha 128 up, half of the full range.
Gates measure(const platform::BitmapData& b)
{
    Gates g;
    // The minima start past the far edge and the maxima at -1, so the first visible pixel sets all
    // four, and maxX still at -1 means that there was none.
    int minX = b.width(), minY = b.height(), maxX = -1, maxY = -1, solid = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.getPixel32(x, y);
            const int a = int(p >> 24);
            if (a == 0) {
                continue;
            }
            // A faint pixel widens the box although it does not count as solid, so a soft halo
            // lowers fillOfBox.
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            if (a >= 128) {
                ++solid;
                // Drops the low three bits of each channel, so that tiny shade differences do not
                // pass for separate colours: 0xFF7F07 becomes 31, 15 and 0, packed into 15 bits.
                colours.insert(((p >> 19) & 0x1F) << 10 | ((p >> 11) & 0x1F) << 5 | ((p >> 3) & 0x1F));
            }
        }
    }
    if (maxX < 0) {
        return g;
    }
    // The +1 is there because both ends are inside the box. A 10 by 10 box with 95 solid pixels
    // gives 0.95, which the gate already rejects as a rectangle.
    g.fillOfBox = double(solid) / double((maxX - minX + 1) * (maxY - minY + 1));
    g.colours = int(colours.size());
    // The rim: solid pixels next to a clear one. Partial alpha within a pixel of it tells of
    // antialiasing; a dark solid pixel within two of it, of an outline.
    int rim = 0, partial = 0, inked = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (alphaAt(b, x, y) < 128) {
                continue;
            }
            // Looks at the four direct neighbours; a pixel that is open only diagonally is not
            // rim.
            const bool edge = alphaAt(b, x - 1, y) < 128 || alphaAt(b, x + 1, y) < 128 || alphaAt(b, x, y - 1) < 128 ||
                              alphaAt(b, x, y + 1) < 128;
            if (!edge) {
                continue;
            }
            ++rim;
            bool soft = false, dark = false;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int a = alphaAt(b, x + dx, y + dy);
                    // Softness is sought in the inner 3 by 3 of the 5 by 5 window. The rim pixel
                    // itself is included, so its own alpha of 128 to 254 is enough.
                    if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && a > 0 && a < 255) {
                        soft = true;
                    }
                    // Alpha is tested first, and it is 0 outside the picture, so getPixel32 is not
                    // reached with coordinates beyond the edge.
                    if (a >= 128 && luma(b.getPixel32(x + dx, y + dy)) < 80) {
                        dark = true;
                    }
                }
            }
            // Adds 1 or 0 per rim pixel, however many soft neighbours it has, so the share cannot
            // exceed 1.
            partial += soft;
            inked += dark;
        }
    }
    // With no solid pixels there is no rim, and the shares become 0 instead of a division by zero.
    g.partialEdge = rim ? double(partial) / rim : 0;
    g.inkedEdge = rim ? double(inked) / rim : 0;
    return g;
}

/// Mean difference per channel (0 .. 255) over a region, alpha included.
double difference(const platform::BitmapData& a, const platform::BitmapData& b, int x0, int y0, int w, int h)
{
    // Sums the absolute differences of all four channels and divides by four times the area: one
    // pixel that differs by 40 in one channel gives 10. The area must not be empty.
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                // The channels are made signed before subtracting; unsigned values would wrap
                // round when the second is larger.
                sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
            }
        }
    }
    return sum / (4.0 * w * h);
}

// A character with the point of its head, in pixels of its mood frames.
struct Who {
    const MoodClips::Figure* figure;
    double headX;
    double headY;
};
// The farmer comes first. The portrait test depends on this order, as it picks the placement by
// index.
std::vector<Who> characters()
{
    return {{&FarmerDrawer::figure(), FarmerDrawer::HEAD_X, FarmerDrawer::HEAD_Y},
            {&BossDrawer::figure(), BossDrawer::HEAD_X, BossDrawer::HEAD_Y}};
}

// rfind from position 0 matches at the very start only, so "farmerangry01in" counts while
// "scoreCardFarmer" does not.
bool isMoodClip(const std::string& id)
{
    return id.rfind("farmer", 0) == 0 || id.rfind("rep", 0) == 0;
}

// --- the tests ---

TEST(CharacterArt, DrawsEveryIdOfTheTwoCharactersAndOnlyRegistryIds)
{
    std::set<std::string> drawn;
    for (const std::string& id : CharacterArt::ids()) {
        EXPECT_NE(ArtFamilies::find(id), nullptr) << id << " is not a registry id";
        const ArtResource* art = findCharacterArt(id);
        // Asserted, since the pointer is dereferenced on the next line.
        ASSERT_NE(art, nullptr) << id;
        EXPECT_FALSE(art->isPlaceholder()) << id;
        drawn.insert(id);
    }
    // The opposite direction to the loop above: whatever the registry groups under the two
    // characters must have been drawn.
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        if (std::string(e.group) == "farmer" || std::string(e.group) == "boss") {
            EXPECT_TRUE(drawn.count(e.id)) << e.id << " is not drawn";
        }
    }
    for (const char* id : {"angergauge", "gaugeneedle", "SpeechBubble", "SpeechBubblePop", "cashBundle",
                           "scoreCardBoss", "scoreCardFarmer", "levelSelectBossIcon", "levelSelectFarmerIcon"}) {
        EXPECT_TRUE(drawn.count(id)) << id;
    }
    // The nine props just checked leave thirty mood clips: two characters with five moods, each
    // having a resting clip, an "in" and an "out".
    EXPECT_EQ(drawn.size(), 39u);
    // A pipe's id gives null, so the lookup does not answer for art of other families.
    EXPECT_EQ(findCharacterArt("bend0"), nullptr);
}

TEST(CharacterArt, DefinitionsMatchTheClipsAndTheConfiguration)
{
    for (const auto& d : CharacterArt::definitions()) {
        EXPECT_EQ(ArtFrames::frameCount(*findCharacterArt(d.id)), d.frames) << d.id;
        const bool transition = d.id.ends_with("in") || d.id.ends_with("out");
        // Props such as the gauge and the bubble are not mood clips, so they too are expected not
        // to loop.
        const bool rest = isMoodClip(d.id) && !transition;
        EXPECT_EQ(d.loops, rest) << d.id << ": only the resting moods loop";
    }
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(ZZ_SOURCE_DIR) + "/app/config.xml").c_str()));
    std::map<std::string, AnimationConfig> configured;
    for (const auto& found : doc.select_nodes("/config/movieclips//animation")) {
        AnimationConfig c;
        c.loadFromXML(found.node());
        // A later animation of the same type replaces an earlier one here; this test does not
        // notice duplicates.
        configured[c.type] = c;
    }
    for (const auto& d : CharacterArt::definitions()) {
        const auto it = configured.find(d.id);
        // A missing entry ends the test, because the iterator is dereferenced next.
        ASSERT_NE(it, configured.end()) << d.id << " is not configured";
        const AnimationConfig& c = it->second;
        EXPECT_EQ(c.assetType, "Movieclip converted to Bitmap") << d.id;
        EXPECT_EQ(c.frames, d.frames) << d.id;
        EXPECT_EQ(c.frameWidth, d.width) << d.id;
        EXPECT_EQ(c.frameHeight, d.height) << d.id;
        EXPECT_EQ(c.loops, d.loops) << d.id;
        EXPECT_EQ(c.offsetX, 0) << d.id;
        EXPECT_EQ(c.offsetY, 0) << d.id;
        EXPECT_EQ(c.scaleForBitmapConversion, 1) << d.id;
        EXPECT_TRUE(c.optimizeFrames) << d.id;
    }
}

TEST(CharacterArt, EverySampledFramePassesTheArtGates)
{
    for (const auto& d : CharacterArt::definitions()) {
        const Converted& clip = converted(d.id);
        const std::vector<int> picks = sampled(clip);
        for (std::size_t k = 0; k < picks.size(); ++k) {
            const platform::BitmapData& frame = clip.frame(picks[k]);
            // The last frame of the pop is meant to be empty. It would fail the gates below, so it
            // gets its own check and skips them.
            if (d.id == "SpeechBubblePop" && picks[k] == clip.frames() - 1) {
                EXPECT_TRUE(blank(frame)) << "the popped bubble leaves nothing";
                continue;
            }
            const Gates g = measure(frame);
            const std::string where = d.id + " frame " + std::to_string(picks[k]);
            EXPECT_LT(g.fillOfBox, 0.95) << where << ": a rectangle";
            EXPECT_GE(g.colours, 6) << where;
            EXPECT_GT(g.partialEdge, 0.5) << where << ": hard edges";
            EXPECT_GT(g.inkedEdge, 0.75) << where << ": no outline";
            if (k > 0) {
                // sampled already chose a different cell from the one before, so equal pixels here
                // mean that the sheet holds the same picture twice.
                EXPECT_FALSE(frame.equals(clip.frame(picks[k - 1]))) << where << " repeats the sample before";
            }
        }
    }
}

TEST(CharacterArt, MoodClipsKeepClearOfTheFrameEdges)
{
    for (const auto& d : CharacterArt::definitions()) {
        if (!isMoodClip(d.id)) {
            continue;
        }
        const Converted& clip = converted(d.id);
        // Goes through the cells rather than the frames, so each stored picture is checked once
        // however often it is shown.
        for (const Bitmap& cell : clip.cells) {
            int top = 0, bottom = 0, left = 0, right = 0;
            for (int x = 0; x < cell->width(); ++x) {
                top += alphaAt(*cell, x, 0) > 0;
                bottom += alphaAt(*cell, x, cell->height() - 1) > 0;
            }
            for (int y = 0; y < cell->height(); ++y) {
                left += alphaAt(*cell, 0, y) > 0;
                right += alphaAt(*cell, cell->width() - 1, y) > 0;
            }
            // Corner pixels are counted for two sides, which does not matter because the total has
            // to be zero. The message splits the count to show which side is cut.
            EXPECT_EQ(top + bottom + left + right, 0) << d.id << " is cut off by its frame: top " << top << ", bottom "
                                                      << bottom << ", left " << left << ", right " << right;
        }
    }
}

TEST(CharacterArt, MoodsEscalateVisiblyInTheFace)
{
    for (const Who& who : characters()) {
        // The face region of each mood at rest, and how red it is.
        std::vector<const platform::BitmapData*> faces;
        std::vector<double> redness;
        // A box 48 wide and 40 high with the head point in its middle, hence the offsets of half
        // those sizes.
        const int x0 = int(who.headX) - 24, y0 = int(who.headY) - 20;
        for (int mood = 0; mood < MoodClips::MOODS; ++mood) {
            const platform::BitmapData& f = converted(MoodClips::moodId(*who.figure, mood)).frame(0);
            faces.push_back(&f);
            double red = 0;
            for (int y = y0; y < y0 + 40; ++y) {
                for (int x = x0; x < x0 + 48; ++x) {
                    const std::uint32_t p = f.getPixel32(x, y);
                    // Red less green: a grey pixel adds nothing, while a flushed one of red 230
                    // and green 180 adds 50.
                    red += double((p >> 16) & 0xFF) - double((p >> 8) & 0xFF);
                }
            }
            redness.push_back(red / (40 * 48));
        }
        for (int a = 0; a < MoodClips::MOODS; ++a) {
            for (int b = a + 1; b < MoodClips::MOODS; ++b) {
                // Compares all pairs, not just neighbours, so that two moods further apart cannot
                // share a face either.
                EXPECT_GT(difference(*faces[std::size_t(a)], *faces[std::size_t(b)], x0, y0, 48, 40), 4.0)
                    << who.figure->prefix << " moods " << a << " and " << b << " look alike";
            }
            if (a > 0) {
                // The mean must rise by more than 2 at each step. A different face alone is not
                // enough, since the order of the moods has to show as well.
                EXPECT_GT(redness[std::size_t(a)], redness[std::size_t(a - 1)] + 2)
                    << who.figure->prefix << " mood " << a << " is no redder than the one before";
            }
        }
    }
}

TEST(CharacterArt, TransitionsRunFromOneMoodsLookToTheNext)
{
    for (const Who& who : characters()) {
        for (int mood = 0; mood < MoodClips::MOODS; ++mood) {
            const std::string id = MoodClips::moodId(*who.figure, mood);
            const Converted& rest = converted(id);
            const Converted& in = converted(id + "in");
            const Converted& out = converted(id + "out");
            // Needs identical pixels, so going over from the transition to the resting clip shows
            // no jump.
            EXPECT_TRUE(in.frame(in.frames() - 1).equals(rest.frame(0))) << id << "in does not arrive at " << id;
            // The last mood has no successor, so its "out" clip is checked just for movement,
            // further down.
            if (mood + 1 < MoodClips::MOODS) {
                const std::string next = MoodClips::moodId(*who.figure, mood + 1);
                const Converted& nextIn = converted(next + "in");
                // Gives an unbroken chain: this mood's "out" ends on the picture with which the
                // next mood's "in" begins, and that one ends on the next resting pose.
                EXPECT_TRUE(out.frame(out.frames() - 1).equals(nextIn.frame(0)))
                    << id << "out and " << next << "in do not meet";
                // Leaving, it still looks like the mood it leaves.
                const platform::BitmapData& nextRest = converted(next).frame(0);
                const int w = who.figure->width, h = who.figure->height;
                // Compares distances over the whole frame instead of asking for equality, so the
                // first frame may already have started to move.
                EXPECT_LT(difference(out.frame(0), rest.frame(0), 0, 0, w, h),
                          difference(out.frame(0), nextRest, 0, 0, w, h))
                    << id << "out";
            }
            // Each transition moves: its first and last frames differ.
            EXPECT_FALSE(in.frame(0).equals(in.frame(in.frames() - 1))) << id << "in";
            EXPECT_FALSE(out.frame(0).equals(out.frame(out.frames() - 1))) << id << "out";
        }
    }
}

TEST(CharacterArt, MoodClipsStayWithinTheirMemoryAfterMerging)
{
    std::size_t bytes = 0;
    for (const auto& d : CharacterArt::definitions()) {
        if (!isMoodClip(d.id)) {
            continue;
        }
        const Converted& clip = converted(d.id);
        const std::size_t cells = clip.cells.size();
        // Four bytes a pixel, counted per stored cell and not per frame: 24 cells of 100 by 100
        // take 960,000 bytes.
        bytes += cells * std::size_t(d.width) * std::size_t(d.height) * 4;
        EXPECT_LE(cells, 24u) << d.id;
        // The definitions test has established that among mood clips the looping ones are the
        // resting ones.
        const bool rest = d.loops;
        // A resting mood has life in it; a transition moves through several poses.
        EXPECT_GE(cells, rest ? 6u : 4u) << d.id;
    }
    // One budget for the mood clips of both characters together, in decimal megabytes.
    EXPECT_LT(bytes, 40u * 1000 * 1000);
}

TEST(CharacterArt, TheGaugeAndItsNeedleTurnAboutTheirPivots)
{
    using Props = CharacterProps;
    const platform::BitmapData& gauge = converted("angergauge").frame(0);
    const platform::BitmapData& needle = converted("gaugeneedle").frame(0);
    EXPECT_EQ(alphaAt(gauge, int(Props::GAUGE_PIVOT_X), int(Props::GAUGE_PIVOT_Y)), 255);
    EXPECT_EQ(alphaAt(needle, int(Props::NEEDLE_PIVOT_X), int(Props::NEEDLE_PIVOT_Y)), 255);
    // The needle points up from its pivot: its tip is the topmost thing, centred on the pivot.
    int top = needle.height();
    double tipX = 0;
    // The outer loop ends after the first row holding a solid pixel. That row is still read to its
    // end, so tipX is its rightmost solid pixel, and the check below allows one pixel either way.
    for (int y = 0; y < needle.height() && top == needle.height(); ++y) {
        for (int x = 0; x < needle.width(); ++x) {
            if (alphaAt(needle, x, y) >= 128) {
                top = y;
                tipX = x;
            }
        }
    }
    EXPECT_LE(top, 3);
    EXPECT_NEAR(tipX, Props::NEEDLE_PIVOT_X, 1);
    // The dial is as wide on both sides of the pivot, so that -45 and +45 degrees look alike.
    int left = 0, right = 0;
    for (int x = 0; x < gauge.width(); ++x) {
        // Measures the dial along one row, ten pixels above the pivot. A pixel exactly on the
        // pivot counts to the right, which the tolerance of 2 allows for.
        if (alphaAt(gauge, x, int(Props::GAUGE_PIVOT_Y) - 10) >= 128) {
            (x < Props::GAUGE_PIVOT_X ? left : right)++;
        }
    }
    EXPECT_NEAR(left, right, 2);
}

TEST(CharacterArt, TheBubbleFormsAroundItsTextBoxAndPopsToNothing)
{
    const Converted& forming = converted("SpeechBubble");
    const Converted& pop = converted("SpeechBubblePop");
    // Share of fully opaque pixels in a box whose right and lower bounds are excluded. Partly
    // transparent pixels count as uncovered.
    auto cover = [](const platform::BitmapData& b, int x0, int y0, int x1, int y1) {
        int solid = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                solid += alphaAt(b, x, y) == 255;
            }
        }
        return double(solid) / ((x1 - x0) * (y1 - y0));
    };
    // Where both characters' text goes once the bubble has formed; the first line may run to
    // the edge at x 0.
    const platform::BitmapData& formed = forming.frame(forming.frames() - 1);
    // The box holds 130 by 133, or 17,290 pixels, so at most 518 of them may be less than opaque.
    EXPECT_GT(cover(formed, 2, 22, 132, 155), 0.97);
    EXPECT_LT(cover(forming.frame(0), 2, 22, 132, 155), 0.1);
    EXPECT_FALSE(blank(pop.frame(0)));
    EXPECT_TRUE(blank(pop.frame(pop.frames() - 1)));
}

TEST(CharacterArt, CashBundlesFillTheirFrameSoThatThePileStacks)
{
    const platform::BitmapData& bundle = converted("cashBundle").frame(0);
    // The pile steps by the bundle's size: its picture must reach every side of its frame.
    int minX = bundle.width(), maxX = -1, minY = bundle.height(), maxY = -1;
    for (int y = 0; y < bundle.height(); ++y) {
        for (int x = 0; x < bundle.width(); ++x) {
            // Takes solid pixels alone, so a faint fringe does not count as reaching the side.
            if (alphaAt(bundle, x, y) >= 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // One pixel of slack on each side: the picture may start in column or row 0 or 1, and must
    // reach the last or the last but one.
    EXPECT_LE(minX, 1);
    EXPECT_LE(minY, 1);
    EXPECT_GE(maxX, bundle.width() - 2);
    EXPECT_GE(maxY, bundle.height() - 2);
}

TEST(CharacterArt, FacesSitInTheirPortraitWindows)
{
    // Where the score card (scale 0.6) and the level select (scale 0.4) put each face
    // relative to its window.
    struct Placement {
        const char* window;
        double scale;
        // Offsets of the unscaled frame's corner from the window's corner, in window pixels; they
        // are added after the head point has been scaled.
        double farmerX, farmerY, bossX, bossY;
    };
    const Placement placements[] = {{"scoreCardBoss", 0.6, 3, 0, -2, -8}, {"levelSelectBossIcon", 0.4, 0, 0, 0, -4}};
    for (const Placement& at : placements) {
        const platform::BitmapData& window = converted(at.window).frame(0);
        const std::vector<Who> all = characters();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Who& who = all[i];
            const platform::BitmapData& face = converted(MoodClips::moodId(*who.figure, 0)).frame(0);
            // Well above the 80 under which measure takes a pixel for ink, so an outline at the
            // head point fails here.
            EXPECT_GT(luma(face.getPixel32(int(who.headX), int(who.headY))), 100) << "not a face there";
            EXPECT_EQ(alphaAt(face, int(who.headX), int(who.headY)), 255);
            // With offset 3, scale 0.6 and a head at 100, the face lands at 63. A window 120 wide
            // would accept positions between 36 and 84.
            const double x = (i == 0 ? at.farmerX : at.bossX) + who.headX * at.scale;
            const double y = (i == 0 ? at.farmerY : at.bossY) + who.headY * at.scale;
            EXPECT_GT(x, window.width() * 0.3) << at.window;
            EXPECT_LT(x, window.width() * 0.7) << at.window;
            EXPECT_GT(y, window.height() * 0.3) << at.window;
            EXPECT_LT(y, window.height() * 0.7) << at.window;
        }
    }
}

} // namespace
} // namespace zozizav
