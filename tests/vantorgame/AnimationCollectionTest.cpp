/*
 * Checks how AnimationCollection reads animation definitions from XML, binds them to registered
 * art and turns them into sprite sheets over repeated calls. A test registers clips or images in
 * the assets, calls init with a configuration, then calls initUpdate until the conversion is
 * complete and inspects the definitions. A manual clock stands in for real time, so the time limit
 * on a slice can be tested exactly. The collection is a singleton with static settings, so the
 * fixture resets both around the tests.
 */
#include "vantorgame/AnimationCollection.hpp"

#include "TestArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/system/Services.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace zozizav;

namespace {

class AnimationCollectionTest : public ::testing::Test {
protected:
    // Starts from a fresh instance, so definitions or progress left by an earlier user of the
    // singleton can't leak in.
    void SetUp() override { AnimationCollection::resetInstance(); }
    void TearDown() override
    {
        AnimationCollection::resetInstance();
        // These settings are static and outlive the instance, so a value changed by one test would
        // otherwise carry over to the next.
        AnimationCollection::globalScale = 1;
        AnimationCollection::cutTimePerFrame = 200;
        AnimationCollection::conversionWorkers = 0;
    }

    AnimationCollection& init(const std::string& movieclips)
    {
        // An EXPECT is used because an ASSERT can't appear in a function that returns a value. The
        // document is a member, so it lives as long as the test.
        EXPECT_TRUE(_doc.load_string(("<data><movieclips>" + movieclips + "</movieclips></data>").c_str()));
        AnimationCollection::instance().init(_doc, assets);
        return AnimationCollection::instance();
    }
    static void convertAll(AnimationCollection& cache)
    {
        // The bound turns a conversion that never finishes into a failed test instead of a hang.
        for (int i = 0; i < 100 && !cache.isInitComplete(); ++i) {
            cache.initUpdate();
        }
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(cache.isInitComplete());
    }

    // Must stay declared before scope, whose initialiser copies this pointer.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::ServicesScope scope{{clock, nullptr, nullptr}};
    testart::Assets assets;
    pugi::xml_document _doc;
};

/// The width of each cell's bar, read back from its pixels (bars are opaque, the rest clear).
std::vector<int> barWidths(const platform::BitmapData& sheet, int cellWidth)
{
    std::vector<int> widths;
    for (int x0 = 0; x0 + cellWidth <= sheet.width(); x0 += cellWidth) {
        int w = 0;
        // The top byte is the alpha, so the count stops at the first pixel that isn't opaque, or
        // at the cell's edge if the bar fills it. Row 1 is read, so a sheet needs a height of at
        // least two.
        while (w < cellWidth && sheet.getPixel32(x0 + w, 1) >> 24 == 0xFF) {
            ++w;
        }
        widths.push_back(w);
    }
    return widths;
}

} // namespace

TEST_F(AnimationCollectionTest, SlicesTakeOneDefinitionFirstThenWorkUpToTheTimeLimit)
{
    auto distinct = [](int i) { return i; };
    // Making a clip advances the clock by what its conversion is taken to cost,
    // on the game's thread: no workers.
    AnimationCollection::conversionWorkers = 1;
    // The last two arguments are the cost in milliseconds and the clock it is charged to. The
    // costs are chosen against the 200 ms limit, so changing one changes the expected schedule
    // below.
    assets.addClip("a", 3, distinct, 150, clock.get());
    assets.addClip("b", 3, distinct, 250, clock.get());
    assets.addClip("c", 3, distinct, 10, clock.get());
    assets.addClip("d", 3, distinct, 120, clock.get());
    assets.addClip("e", 3, distinct, 120, clock.get());
    const char* bitmap = " assetType='Movieclip converted to Bitmap' frames='3' frameWidth='8' frameHeight='4'/>";
    auto& cache = init(std::string("<animation id='a'") + bitmap + "<animation id='b'" + bitmap +
                       "<animation id='c'" + bitmap + "<animation id='d'" + bitmap + "<animation id='e'" + bitmap);
    // Gives one character per definition, its id once it has a sheet and a dash before that, so a
    // whole slice can be compared as one string.
    auto converted = [&] {
        std::string ids;
        for (const char* id : {"a", "b", "c", "d", "e"}) {
            ids += cache.getDefinition(id)->spriteSheet ? id : "-";
        }
        return ids;
    };

    // The limit is checked after a definition is finished, so a slice can overrun but doesn't
    // leave one half done. With five definitions, each adds 0.2 to the progress.
    struct Slice {
        const char* converted;
        double percent;
    } schedule[] = {
        {"-----", 0.0}, // the first call only counts down
        {"a----", 0.2}, // the first working slice takes one definition, whatever it costs
        {"ab---", 0.4}, // 250 ms crosses the 200 ms limit: b is finished, the slice ends
        {"abcde", 1.0}, // 10 + 120 stays below, 10 + 120 + 120 crosses it on e, the last
    };
    for (const auto& slice : schedule) {
        cache.initUpdate();
        EXPECT_EQ(converted(), slice.converted);
        EXPECT_DOUBLE_EQ(cache.initPercentComplete(), slice.percent) << slice.converted;
    }
    EXPECT_TRUE(cache.isInitComplete());
}

TEST_F(AnimationCollectionTest, ThreeClipsConvertOneThenTheRest)
{
    // The two clips left for the third call cost 100 + 100 = 200 ms, which stays below this raised
    // limit, so one slice finishes both.
    AnimationCollection::cutTimePerFrame = 250;
    for (const char* id : {"x", "y", "z"}) {
        assets.addClip(id, 2, [](int i) { return i; }, 100, clock.get());
    }
    const char* bitmap = " assetType='Movieclip converted to Bitmap' frames='2' frameWidth='4' frameHeight='4'/>";
    auto& cache = init(std::string("<animation id='x'") + bitmap + "<animation id='y'" + bitmap +
                       "<animation id='z'" + bitmap);
    cache.initUpdate();
    EXPECT_EQ(cache.initPercentComplete(), 0);
    EXPECT_FALSE(cache.getDefinition("x")->spriteSheet);
    cache.initUpdate();
    EXPECT_DOUBLE_EQ(cache.initPercentComplete(), 1.0 / 3);
    EXPECT_TRUE(cache.getDefinition("x")->spriteSheet);
    EXPECT_FALSE(cache.getDefinition("y")->spriteSheet);
    EXPECT_FALSE(cache.isInitComplete());
    cache.initUpdate();
    EXPECT_TRUE(cache.isInitComplete());
    EXPECT_EQ(cache.initPercentComplete(), 1);
    EXPECT_TRUE(cache.getDefinition("z")->spriteSheet);
}

TEST_F(AnimationCollectionTest, IdenticalFramesAreMergedIntoOneStrip)
{
    // Frames 10 to 19 (from 0) repeat frame 9; all others differ.
    auto key = [](int i) { return i < 10 ? i : (i < 20 ? 9 : i - 10); };
    // The 30 frames have 20 different pictures: keys 0 to 9, then 9 ten more times, then 10 to 19.
    // A key is drawn as a bar one pixel wider than its value, so the widest is 20 and fits the 24
    // pixel cell.
    assets.addClip("merged", 30, key);
    assets.addClip("plain", 30, key);
    // Only the first definition asks for merging. Its configured order is deliberately unlike the
    // computed one, so a leftover would show.
    auto& cache = init("<animation id='merged' assetType='Movieclip converted to Bitmap' frames='30' "
                       "frameWidth='24' frameHeight='6' optimizeFrames='true' frameOrder='5,5,5'/>"
                       "<animation id='plain' assetType='Movieclip converted to Bitmap' frames='30' "
                       "frameWidth='24' frameHeight='6'/>");
    convertAll(cache);

    auto merged = cache.getDefinition("merged");
    ASSERT_TRUE(merged->spriteSheet);
    EXPECT_EQ(merged->spriteSheet->width(), 20 * 24);
    EXPECT_EQ(merged->spriteSheet->height(), 6);
    std::vector<int> order;
    for (int i = 0; i < 10; ++i) {
        order.push_back(i);
    }
    // Source frames 10 to 19 all point back to cell 9, and frames 20 to 29 use cells 10 to 19,
    // which keeps 30 entries for playback.
    order.insert(order.end(), 10, 9);
    for (int i = 10; i < 20; ++i) {
        order.push_back(i);
    }
    ASSERT_TRUE(merged->frameOrder); // the conversion's order replaces the configured one
    EXPECT_EQ(*merged->frameOrder, order);
    std::vector<int> cells;
    // Maps a cell of the strip back to the source frame it came from: cell 10 holds frame 20,
    // whose key is 10, so its bar is 11 wide.
    for (int i = 0; i < 20; ++i) {
        cells.push_back(1 + key(i < 10 ? i : i + 10));
    }
    EXPECT_EQ(barWidths(*merged->spriteSheet, 24), cells);

    auto plain = cache.getDefinition("plain");
    ASSERT_TRUE(plain->spriteSheet);
    EXPECT_EQ(plain->spriteSheet->width(), 30 * 24);
    // Without merging the strip keeps all 30 cells and no order is made up.
    EXPECT_FALSE(plain->frameOrder);
}

TEST_F(AnimationCollectionTest, ReadsScalesAndBindsTheDefinitions)
{
    // Has to be set before init, because the sizes and offsets are scaled as the definitions are
    // read.
    AnimationCollection::globalScale = 0.5;
    assets.addClip("pipe", 2, [](int i) { return i; });
    assets.addClip("cow", 2, [](int i) { return i; });
    auto& cache = init("<animation id='pipe' frames='2' frameWidth='65' frameHeight='65' offsetX='-13' offsetY='7'"
                       " scaleForBitmapConversion='0.8'/>"
                       "<group><animation id='cow' frames='9'/></group>"
                       "<animation id='cow' frames='12' loops='true'/>");
    auto pipe = cache.getDefinition("pipe");
    ASSERT_TRUE(pipe);
    // Scaled values are cut towards zero: 65 x 0.5 = 32.5 gives 32, and the offset -13 x 0.5 =
    // -6.5 gives -6, not -7.
    EXPECT_EQ(pipe->frameWidth, 32);
    EXPECT_EQ(pipe->frameHeight, 32);
    EXPECT_EQ(pipe->offsetX, -6);
    EXPECT_EQ(pipe->offsetY, 3);
    EXPECT_DOUBLE_EQ(pipe->scaleForBitmapConversion, 0.4);
    // The element names neither a class nor a type, so the id is used to look up the class and the
    // type falls back to a live clip.
    ASSERT_TRUE(pipe->assetClass);
    EXPECT_EQ(pipe->assetClass->className(), "pipe");
    EXPECT_EQ(pipe->assetType, AssetTypes::MOVIECLIP);

    // Nested elements count; a later element of an id replaces the earlier one.
    auto cow = cache.getDefinition("cow");
    ASSERT_TRUE(cow);
    EXPECT_EQ(cow->frames, 12);
    EXPECT_TRUE(cow->loops);
    EXPECT_EQ(cache.getAllDefinitions().size(), 2u);
    EXPECT_EQ(cache.getDefinition("horse"), nullptr);

    // A live clip needs no conversion: the queue is done on the second call.
    cache.initUpdate();
    cache.initUpdate();
    EXPECT_FALSE(cache.isInitComplete()); // the first slice took one definition
    cache.initUpdate();
    EXPECT_TRUE(cache.isInitComplete());
    // A live clip passes through the queue without getting a sheet.
    EXPECT_FALSE(pipe->spriteSheet);
}

TEST_F(AnimationCollectionTest, AnIdTheRegistryLacksStopsTheStart)
{
    // The error has to come from init itself, before any conversion starts. Catching it by hand
    // lets the test compare the message, which names the missing id.
    try {
        init("<animation id='ghost' frames='2'/>");
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can not find embedded asset for: ghost");
    }
}

TEST_F(AnimationCollectionTest, AConfigurationWithoutAnimationsCompletesOnTheSecondCall)
{
    // Parsed here because the fixture's init would wrap the text in a movieclips element.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<data><animation id='outside' frames='2'/></data>"));
    auto& cache = AnimationCollection::instance();
    cache.init(doc, assets); // an animation outside movieclips is not read
    EXPECT_EQ(cache.getDefinition("outside"), nullptr);
    // With nothing to convert, progress still reads 0 until the queue completes, then 1.
    EXPECT_EQ(cache.initPercentComplete(), 0);
    cache.initUpdate();
    EXPECT_FALSE(cache.isInitComplete());
    cache.initUpdate();
    EXPECT_TRUE(cache.isInitComplete());
    EXPECT_EQ(cache.initPercentComplete(), 1);
}

TEST_F(AnimationCollectionTest, ImagesBecomeSheetsScaledToTheDevice)
{
    AnimationCollection::globalScale = 0.5;
    assets.addClip("WATER_1", 1, [](int) { return 0; });
    assets.addClip("cows", 1, [](int) { return 0; });
    assets.addClip("crowd", 1, [](int) { return 0; });
    // Three cells of 64 in a row make a 192 x 64 image, so at half scale the sheet is 96 x 32.
    assets.addImage("waterpng", testart::cellImage(3, 1, 64, 64));
    assets.addImage("crowdpng", testart::cellImage(4, 2, 10, 10));
    auto& cache = init("<animation id='WATER_1' assetClassName='waterpng' assetType='External image' frames='3'"
                       " frameWidth='64' frameHeight='64'/>"
                       "<animation id='cows' assetClassName='waterpng' assetType='Movieclip converted to Bitmap'"
                       " useExternalBitmap='true' frames='3' frameWidth='64' frameHeight='64'/>"
                       "<animation id='crowd' assetClassName='crowdpng' assetType='Complex SpriteSheet'"
                       " frames='3' frameWidth='10' frameHeight='10'/>");
    convertAll(cache);
    // Both routes to an image, the external type and the clip type with useExternalBitmap, must
    // give the same sheet.
    for (const char* id : {"WATER_1", "cows"}) {
        auto sheet = cache.getDefinition(id)->spriteSheet;
        ASSERT_TRUE(sheet) << id;
        EXPECT_EQ(sheet->width(), 96) << id;
        EXPECT_EQ(sheet->height(), 32) << id;
        // Halved cells are 32 wide, so x = 40 falls in the second cell, index 1.
        EXPECT_EQ(sheet->getPixel32(40, 10), testart::cellColour(1)) << id; // halved like its cells
    }
    auto crowd = cache.getDefinition("crowd")->spriteSheet;
    ASSERT_TRUE(crowd);
    // The whole 40 x 20 image is halved, all eight cells of it, although the definition has only
    // three frames.
    EXPECT_EQ(crowd->width(), 20);
    EXPECT_EQ(crowd->height(), 10);
}
