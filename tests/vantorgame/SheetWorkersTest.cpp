// Sheets converted by the worker processes must be the very bytes of
// converting on the game's thread, for test clips and for the game's own art.
#include "vantorgame/SheetWorkers.hpp"

#include "TestArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zozizav;

namespace {

using Definitions = std::vector<std::shared_ptr<AnimationConfig>>;

std::shared_ptr<AnimationConfig> clipDefinition(const std::string& id, const ArtResource& art, int w, int h,
                                                bool optimize)
{
    auto d = std::make_shared<AnimationConfig>();
    d->type = id;
    d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    d->frameWidth = w;
    d->frameHeight = h;
    d->optimizeFrames = optimize;
    d->assetClass = art;
    return d;
}

/// The same definitions again, unconverted.
Definitions copies(const Definitions& definitions)
{
    // Each copy first shares its original's sheet. Resetting it on the copy leaves the original's
    // sheet in place, so the two can be compared after the copy is converted anew.
    Definitions out;
    for (const auto& d : definitions) {
        auto c = std::make_shared<AnimationConfig>(*d);
        c->spriteSheet.reset();
        c->frameOrder.reset();
        out.push_back(c);
    }
    return out;
}

/// Converts through the workers, taking in order; the game's thread converts what they could not give.
void convertWithWorkers(Definitions& definitions, int workers, int* taken = nullptr)
{
    SheetWorkers pool;
    pool.start(definitions, workers);
    // Indexes count positions in the whole definition list, including entries that are not clips,
    // so take() must get the same index the definition had at start().
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (pool.take(i, *definitions[i])) {
            if (taken) {
                // Only sheets that came from a worker are counted. Without this count a test could
                // pass with the fallback below having done all the work.
                ++*taken;
            }
        } else if (definitions[i]->assetType == AssetTypes::MOVIECLIP_AS_BITMAP && !definitions[i]->useExternalBitmap) {
            AnimationUtils::createSpriteSheetFromMovieClip(*definitions[i]);
        }
    }
}

void convertHere(Definitions& definitions)
{
    for (auto& d : definitions) {
        // This is the same condition as the fallback in convertWithWorkers. If the two differed,
        // one side would hold a sheet the other lacks and expectSameSheets would fail.
        if (d->assetType == AssetTypes::MOVIECLIP_AS_BITMAP && !d->useExternalBitmap) {
            AnimationUtils::createSpriteSheetFromMovieClip(*d);
        }
    }
}

// A failed ASSERT leaves only this function, so the calling test goes on after it. The trace names
// the definition that differs.
void expectSameSheets(const Definitions& expected, const Definitions& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]->type);
        const auto& a = expected[i]->spriteSheet;
        const auto& b = actual[i]->spriteSheet;
        // Both sides may lack a sheet, as the picture entry does. A sheet on one side only stops
        // here, before either pointer is used.
        ASSERT_EQ(bool(a), bool(b));
        if (a) {
            ASSERT_EQ(a->width(), b->width());
            ASSERT_EQ(a->height(), b->height());
            a->flush();
            b->flush();
            // The comparison covers width * height * 4 bytes, four for each pixel. The sizes
            // asserted equal above make one length fit both sheets.
            EXPECT_EQ(std::memcmp(a->pixels(), b->pixels(), std::size_t(a->width()) * std::size_t(a->height()) * 4), 0)
                << "the pixels differ";
        }
        EXPECT_EQ(expected[i]->frameOrder, actual[i]->frameOrder);
    }
}

class SheetWorkersTest : public ::testing::Test {
protected:
    Definitions testClips()
    {
        Definitions d;
        // The keys decide how frames repeat, since a bar is 1 + key wide: steady shows a 4 pixel
        // bar six times, growing shows nine widths from 1 to 9, and pulsing runs through widths 1
        // to 4 three times.
        assets.addClip("steady", 6, [](int) { return 3; });
        assets.addClip("growing", 9, [](int f) { return f; });
        assets.addClip("pulsing", 12, [](int f) { return f % 4; });
        for (const char* id : {"steady", "growing", "pulsing"}) {
            d.push_back(clipDefinition(id, assets.getClassByID(id), 16, 6, true));
            d.push_back(clipDefinition(std::string(id) + " whole", assets.getClassByID(id), 12, 4, false));
        }
        // Not a clip to convert: it stays with the game.
        auto image = std::make_shared<AnimationConfig>();
        image->type = "picture";
        image->assetType = AssetTypes::EXTERNAL_IMAGE;
        // Index 2 lies between the steady and the growing pairs, so positions in the list and
        // positions among the clips drift apart: seven definitions, six of them clips.
        d.insert(d.begin() + 2, image);
        return d;
    }

    testart::Assets assets;
};

} // namespace

TEST_F(SheetWorkersTest, SheetsAreTheBytesOfConvertingInTheGame)
{
    Definitions here = testClips();
    convertHere(here);
    // Two and three workers have to share the six clips, while seven are more than there are
    // clips.
    for (int workers : {2, 3, 7}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        Definitions there = copies(here);
        int taken = 0;
        convertWithWorkers(there, workers, &taken);
        // Three clips, each with and without optimized frames, make six; the picture is not
        // counted.
        EXPECT_EQ(taken, 6) << "every clip came from a worker";
        expectSameSheets(here, there);
    }
}

TEST_F(SheetWorkersTest, AWorkerThatDiesLeavesItsSheetsToTheGame)
{
    Definitions here = testClips();
    // Taken before any worker starts. The key function compares it with the pid of the process it
    // runs in, so only the game's own process gets past the check.
    const pid_t game = ::getpid();
    // This clip ends any worker that makes it; the game makes it as usual.
    assets.addClip("fatal", 4, [game](int f) {
        if (::getpid() != game) {
            ::_exit(3);
        }
        return f;
    });
    here.insert(here.begin() + 1, clipDefinition("fatal", assets.getClassByID("fatal"), 8, 4, true));
    Definitions there = copies(here);
    convertHere(here);
    int taken = 0;
    convertWithWorkers(there, 2, &taken);
    // There are now seven clips and the fatal one can never come from a worker, so at most six are
    // taken. How many others are lost with the dead worker is left open.
    EXPECT_LT(taken, 7);
    expectSameSheets(here, there);
}

// The first pool has several clips but one worker, the second has four workers but one clip. In
// both cases converts(0) is false although entry 0 is a clip, so the work stays with the caller.
TEST_F(SheetWorkersTest, OneWorkerOrOneClipStartsNone)
{
    Definitions one = testClips();
    SheetWorkers single;
    single.start(one, 1);
    EXPECT_FALSE(single.converts(0));
    Definitions lone{one[0]};
    SheetWorkers pool;
    pool.start(lone, 4);
    EXPECT_FALSE(pool.converts(0));
}

// The game's own art as config.xml defines it.
TEST(SheetWorkers, TheGamesSheetsAreTheBytesOfConvertingInTheGame)
{
    pugi::xml_document doc;
    std::string path = std::string(ZZ_SOURCE_DIR) + "/app/config.xml";
    ASSERT_TRUE(doc.load_file(path.c_str())) << path;
    ZozizavMovieSpriteAssets::instance().init();
    const auto& registry = ZozizavMovieSpriteAssets::instance();
    Definitions here;
    for (const pugi::xpath_node& found : doc.select_nodes("//movieclips//animation")) {
        auto d = std::make_shared<AnimationConfig>();
        d->loadFromXML(found.node());
        // Drops what convertHere would skip, so here.size() is the number of sheets and can be
        // compared with `taken` below.
        if (d->assetType != AssetTypes::MOVIECLIP_AS_BITMAP || d->useExternalBitmap) {
            continue;
        }
        d->assetClass = registry.getClassByID(d->type);
        here.push_back(d);
    }
    // If the query matched nothing, every later check would pass on empty lists.
    ASSERT_GT(here.size(), 20u);
    Definitions there = copies(here);
    convertHere(here);
    int taken = 0;
    convertWithWorkers(there, 4, &taken);
    EXPECT_EQ(std::size_t(taken), here.size());
    expectSameSheets(here, there);
}
