// The art of the actors, animals and effects, checked on frames drawn as the
// animation cache draws them: every id of the family is drawn once and
// reaches the registry, the definitions in the configuration match the clips,
// every sampled frame passes the art gates, walks stride, and the clips keep
// the timings the game relies on (the bomb's fuse, the leak's growth, the
// repair's end, the injunction's hold, the big blast's peak).
#include "ArtProbe.hpp"

#include "art/ArtFamilies.hpp"
#include "art/ArtLibrary.hpp"
#include "art/actors/ActorArt.hpp"
#include "art/characters/CharacterArt.hpp"
#include "art/kit/ArtFrames.hpp"
#include "art/screens/ScreenArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zozizav {
namespace {

using Image = artprobe::Image;

const ActorArt::Clip& clipOf(const std::string& id)
{
    const ActorArt::Clip* clip = ActorArt::clip(id);
    if (!clip) {
        throw std::logic_error("no actor clip " + id);
    }
    return *clip;
}

Image frame(const std::string& id, int index)
{
    const ActorArt::Clip& clip = clipOf(id);
    const ArtResource* art = ActorArt::find(id);
    if (!art) {
        throw std::logic_error("no actor art " + id);
    }
    return ArtFrames::render(*art, index, {clip.width, clip.height, 0, 0, 1});
}

int solidPixels(const platform::BitmapData& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            n += artprobe::solid(b, x, y) ? 1 : 0;
        }
    }
    return n;
}

int coveredPixels(const platform::BitmapData& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            n += artprobe::alphaOf(b.getPixel32(x, y)) > 0 ? 1 : 0;
        }
    }
    return n;
}

double meanLuma(const platform::BitmapData& b, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            sum += artprobe::luma(b.getPixel32(x, y));
            ++n;
        }
    }
    return sum / n;
}

/// Distinct colours, cut to 5 bits a channel, of the pixels at least `minAlpha` opaque.
std::size_t coloursAbove(const platform::BitmapData& b, int minAlpha)
{
    std::set<std::uint32_t> colours;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.getPixel32(x, y);
            if (artprobe::alphaOf(p) >= minAlpha) {
                colours.insert((p >> 3) & 0x1F1F1F);
            }
        }
    }
    return colours.size();
}

// The share of the covered pixels that are only partly covered.
double softShare(const platform::BitmapData& b)
{
    int covered = 0, partly = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const int a = artprobe::alphaOf(b.getPixel32(x, y));
            covered += a > 8 ? 1 : 0;
            partly += (a > 8 && a < 230) ? 1 : 0;
        }
    }
    return covered ? double(partly) / covered : 0;
}

std::vector<int> samples(int frames, int count)
{
    std::vector<int> out;
    const int n = std::min(frames, count);
    for (int k = 0; k < n; ++k) {
        out.push_back(n == 1 ? 0 : int(std::lround(double(k) * (frames - 1) / (n - 1))));
    }
    return out;
}

TEST(ActorArt, DrawsEveryIdOfItsFamilyOnceAndTheRegistryUsesIt)
{
    std::set<std::string> familyIds;
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        if (e.family == "actors") {
            familyIds.insert(e.id);
        }
    }
    std::set<std::string> drawn;
    for (const ActorArt::Clip& clip : ActorArt::clips()) {
        EXPECT_TRUE(drawn.insert(clip.id).second) << clip.id << " twice";
        EXPECT_TRUE(familyIds.contains(clip.id)) << clip.id << " is not an actor, animal or effect";
        const ArtResource* art = ActorArt::find(clip.id);
        ASSERT_NE(art, nullptr) << clip.id;
        EXPECT_EQ(ActorArt::find(clip.className), art) << clip.id;
        EXPECT_FALSE(art->isPlaceholder()) << clip.id;
        EXPECT_EQ(art->className(), clip.className) << clip.id;
        EXPECT_EQ(ArtFrames::frameCount(*art), clip.frames) << clip.id;
        EXPECT_EQ(&ArtLibrary::get(clip.className), art) << clip.id << " does not reach the registry";
    }
    // The family's ids that another family's drawer draws (the boss's cash, the top bar's
    // truck) are drawn there and not here: each id has one drawing.
    for (const std::string& id : familyIds) {
        const bool elsewhere = findCharacterArt(id) != nullptr || findScreenArt(id) != nullptr;
        EXPECT_NE(drawn.contains(id), elsewhere) << id;
    }
    EXPECT_EQ(ActorArt::find("bend0"), nullptr);
    EXPECT_EQ(ActorArt::find("farmerangry01"), nullptr);
}

TEST(ActorArt, TheConfigurationDefinesEveryClipAsItIsDrawn)
{
    const auto& defs = artprobe::definitions();
    for (const ActorArt::Clip& clip : ActorArt::clips()) {
        const auto it = defs.find(clip.id);
        ASSERT_NE(it, defs.end()) << clip.id;
        const AnimationConfig& d = it->second;
        EXPECT_EQ(d.frames, clip.frames) << clip.id;
        EXPECT_EQ(d.frameWidth, clip.width) << clip.id;
        EXPECT_EQ(d.frameHeight, clip.height) << clip.id;
        EXPECT_EQ(d.offsetX, 0) << clip.id;
        EXPECT_EQ(d.offsetY, 0) << clip.id;
        EXPECT_EQ(d.scaleForBitmapConversion, 1.0) << clip.id;
        EXPECT_EQ(d.loops, clip.loops) << clip.id;
        EXPECT_EQ(d.assetType, clip.live ? AssetTypes::MOVIECLIP : AssetTypes::MOVIECLIP_AS_BITMAP) << clip.id;
        EXPECT_EQ(d.optimizeFrames, !clip.live) << clip.id;
    }
}

class ActorPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(ActorPicture, EverySampledFramePassesTheArtGates)
{
    const ActorArt::Clip& clip = clipOf(GetParam());
    // Gas and the cloud are soft and see-through by design (the board must show through
    // them): shaded, fading out towards their edges and never outlined.
    const std::string id = clip.id;
    const bool seeThrough = id == "gasleaksmallTransparent" || id == "gasDissipate" || id == "cloudFormation01";
    Image previous;
    for (const int index : samples(clip.frames, 6)) {
        const Image image = frame(clip.id, index);
        SCOPED_TRACE("frame " + std::to_string(index));
        if (seeThrough) {
            EXPECT_GE(coloursAbove(*image, 40), 6u) << "flat colour";
            EXPECT_GE(softShare(*image), 0.6) << "hard edges: most of it should be partly see-through";
            EXPECT_LE(artprobe::inkedRimShare(*image), 0.1) << "outlined";
        } else {
            EXPECT_GE(artprobe::distinctColours(*image), 6u) << "flat colour";
            EXPECT_GE(artprobe::emptyShareOfBounds(*image), 0.04) << "its silhouette is a box";
            EXPECT_GE(artprobe::smoothRimShare(*image), 0.5) << "hard, unsmoothed edges";
            EXPECT_GE(artprobe::inkedRimShare(*image), 0.6) << "no dark outline round most of it";
        }
        if (previous) {
            EXPECT_GT(artprobe::differing(*previous, *image), 4u) << "repeats the sample before";
        }
        previous = image;
    }
}

std::vector<std::string> allIds()
{
    std::vector<std::string> ids;
    for (const ActorArt::Clip& clip : ActorArt::clips()) {
        ids.push_back(clip.id);
    }
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Art, ActorPicture, ::testing::ValuesIn(allIds()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(ActorArt, WalksLoopWithAVisibleStride)
{
    const char* walks[] = {"agentwalk",     "vandalwalk",   "BomberFailedWalk", "hippie_walk",      "signguy01walk",
                           "oldhippiewalk", "redhippiewalk", "riotgrrlwalk",    "orvakwalk",        "ulmenwalk",
                           "bolvinwalk",    "Cowwalking",   "sheepwhitemoving", "deer_run",         "bearwalk",
                           "bunnyalbinojumponspot"};
    for (const std::string id : walks) {
        SCOPED_TRACE(id);
        const ActorArt::Clip& clip = clipOf(id);
        EXPECT_GE(clip.frames, 6);
        EXPECT_TRUE(clip.loops);
        // At least six different pictures in the cycle...
        std::vector<Image> distinct;
        for (int f = 0; f < clip.frames; ++f) {
            const Image image = frame(id, f);
            const bool seen = std::any_of(distinct.begin(), distinct.end(),
                                          [&](const Image& d) { return artprobe::differing(*d, *image) == 0; });
            if (!seen) {
                distinct.push_back(image);
            }
        }
        EXPECT_GE(distinct.size(), 6u);
        // ...and the feet move: the lowest rows of the figure change over a quarter stride.
        const Image a = frame(id, 0), b = frame(id, clip.frames / 4);
        int lowest = 0;
        for (int y = 0; y < a->height(); ++y) {
            for (int x = 0; x < a->width(); ++x) {
                if (artprobe::solid(*a, x, y)) {
                    lowest = y;
                }
            }
        }
        int moved = 0;
        for (int y = std::max(0, lowest - 8); y <= lowest; ++y) {
            for (int x = 0; x < a->width(); ++x) {
                moved += artprobe::solid(*a, x, y) != artprobe::solid(*b, x, y) ? 1 : 0;
            }
        }
        EXPECT_GE(moved, 12);
    }
}

TEST(ActorArt, ReactionsDeathsAndBlastsPlayOnceAndStop)
{
    for (const char* id : {"Cowagitated01", "Cowagitated02", "DeadCowClip", "sheepwhiteagitated", "fishdie",
                           "bearstartle", "BomberFailing", "vandalvandalize", "GraffitiClip", "bannerdown", "ball",
                           "bomb", "Effectsbigexplosion", "EffectsSmallExplosion", "failedExplosion",
                           "gasleaksmallTransparent", "gasDissipate", "pipefix", "fine", "injunction"}) {
        EXPECT_FALSE(clipOf(id).loops) << id;
    }
    // The cow's panic ends lying as the dead cow lies (the flies apart).
    const Image panicEnd = frame("Cowagitated02", clipOf("Cowagitated02").frames - 1);
    const Image dead = frame("Cowflyloop", 0);
    EXPECT_LT(std::abs(solidPixels(*panicEnd) - solidPixels(*dead)), solidPixels(*dead) / 10);
}

TEST(ActorArt, TheBombsFuseRunsItsClipAndItsScreenStaysDarkForTheDigit)
{
    const ActorArt::Clip& bomb = clipOf("bomb");
    EXPECT_EQ(bomb.frames, 150); // five seconds at 30 frames a second
    for (const int f : samples(bomb.frames, 8)) {
        // The digit is drawn by the game in the box (21, 25) to (41, 45), in bright colours.
        EXPECT_LT(meanLuma(*frame("bomb", f), 21, 25, 41, 45), 45) << "frame " << f;
    }
}

TEST(ActorArt, TheLeakGrowsOverTheFramesTheFuseShows)
{
    const ActorArt::Clip& leak = clipOf("gasleaksmallTransparent");
    ASSERT_GE(leak.frames, 106); // the game shows frames up to 105
    int previous = 0;
    for (int f = 0; f <= 105; f += 15) {
        const int area = coveredPixels(*frame(leak.id, f)); // the gas is see-through
        EXPECT_GT(area, previous) << "frame " << f;
        previous = area;
    }
    EXPECT_GT(coveredPixels(*frame(leak.id, 105)), 4 * coveredPixels(*frame(leak.id, 0)));
}

TEST(ActorArt, TheBigBlastPeaksEarlyAndStillHidesTheTileWhenThePipeGoes)
{
    const ActorArt::Clip& blast = clipOf("Effectsbigexplosion");
    const int last = blast.frames - 1;
    const int clearing = int(last * 0.6); // the frame at which the game removes the pipe
    int peak = 0, peakArea = -1;
    for (int f = 0; f <= last; ++f) {
        const int area = solidPixels(*frame(blast.id, f));
        if (area > peakArea) {
            peakArea = area;
            peak = f;
        }
    }
    EXPECT_LT(peak, clearing);
    const Image atClearing = frame(blast.id, clearing);
    // The whole middle of the tile is covered then.
    for (int y = 65 - 20; y <= 65 + 20; y += 5) {
        for (int x = 65 - 20; x <= 65 + 20; x += 5) {
            EXPECT_TRUE(artprobe::solid(*atClearing, x, y)) << x << ", " << y;
        }
    }
}

TEST(ActorArt, TheRepairEndsAfterTheCrackGoesAndTheInjunctionReachesItsHold)
{
    EXPECT_GT(clipOf("pipefix").frames - 1, 95);
    const ActorArt::Clip& injunction = clipOf("injunction");
    EXPECT_GE(injunction.frames, 128);
    // From frame 13 the game counts down in white in the box (637, 250), 55 x 50.
    for (const int f : {13, 70, 127}) {
        EXPECT_LT(meanLuma(*frame("injunction", f), 637, 250, 692, 300), 40) << "frame " << f;
    }
}

TEST(ActorArt, SheetsStayWithinTheirShareOfMemory)
{
    std::size_t total = 0;
    for (const ActorArt::Clip& clip : ActorArt::clips()) {
        if (clip.live) {
            continue;
        }
        AnimationConfig d;
        d.type = clip.id;
        d.assetClass = *ActorArt::find(clip.id);
        d.assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
        d.frames = clip.frames;
        d.frameWidth = clip.width;
        d.frameHeight = clip.height;
        d.optimizeFrames = true;
        AnimationUtils::createSpriteSheetFromMovieClip(d);
        ASSERT_TRUE(d.spriteSheet) << clip.id;
        EXPECT_EQ(d.spriteSheet->height(), clip.height) << clip.id;
        total += std::size_t(d.spriteSheet->width()) * std::size_t(d.spriteSheet->height()) * 4;
    }
    EXPECT_LT(total, std::size_t(30) << 20);
}

} // namespace
} // namespace zozizav
