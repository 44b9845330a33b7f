// The start-up screens: the preloader's percentage and bar, the logo screen's
// wait for its picture and its hold, and the animation-cache screen's
// progress, low-power forcing and hand-over to the title menu.
#include "kit/AppKit.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/media/PngCodec.hpp"
#include "settings/GameSettings.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "sound/SoundOutput.hpp"
#include "states/FakePreloader.hpp"
#include "states/InitAnimationsState.hpp"
#include "states/ProgressBar.hpp"
#include "states/QuillbayLogoState.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zozizav {
namespace {

using shellkit::configWith;
using shellkit::TempFolders;

std::string animation(const std::string& id, const char* type = "MovieClip", int frames = 1)
{
    return "<animation id=\"" + id + "\" assetType=\"" + type + "\" frames=\"" + std::to_string(frames) +
           "\" frameWidth=\"65\" frameHeight=\"65\" offsetX=\"0\" offsetY=\"0\" loops=\"false\" "
           "optimizeFrames=\"false\" scaleForBitmapConversion=\"1\" />";
}

// The four animations of these tests: two of the forced list, one that is not on it.
const std::string MOVIECLIPS = "<movieclips>" + animation("bend0") + animation("horizontal") + animation("vertical") +
                               animation("mainmenuneutral") + "</movieclips>";

class StartupScreens : public shellkit::ShellTest {
protected:
    void writeConfig(const std::string& sections)
    {
        TempFolders::write(folders.app / "config.xml", configWith(sections));
    }
    void writeSplash(int width, int height)
    {
        platform::BitmapData picture(width, height, false, 0xFF3366AA);
        const auto png = platform::PngCodec::encode(picture);
        TempFolders::write(folders.app / QuillbayLogoState::SPLASH_FILE, std::string(png.value().begin(), png.value().end()));
    }
    template <class State> std::shared_ptr<State> screen() const
    {
        return std::dynamic_pointer_cast<State>(session->game().getState());
    }
    static std::string percentOf(const PipeText& text) { return text.text(); }
};

TEST_F(StartupScreens, ThePreloaderFollowsTheSoundLoads)
{
    // The overlay alone, as the shell shows it, with sound files of which three are still
    // loading and one is listed without a file (so done at once).
    start();
    auto preloader = FakePreloader::instancePointer();
    host.stage().addChild(preloader);
    EXPECT_EQ(percentOf(*preloader->progressText()), "50%");
    EXPECT_EQ(preloader->bar()->currentFrame(), ProgressBar::frameFor(0.5, preloader->bar()->totalFrames()));

    host.step();
    EXPECT_EQ(percentOf(*preloader->progressText()), "50%") << "50% until the shell says loading has begun";

    pugi::xml_document sounds;
    sounds.load_string("<sounds><sound id=\"a\" url=\"sounds/a.mp3\"/><sound id=\"b\" url=\"sounds/b.mp3\"/>"
                       "<sound id=\"c\" url=\"sounds/c.mp3\"/><sound id=\"d\"/></sounds>");
    PipeSounds::instance().loadFromXML(sounds.document_element());
    preloader->soundLoadStarted = true;
    host.step(); // the refresh comes before the frame delivers the finished loads
    EXPECT_EQ(percentOf(*preloader->progressText()), "62%");
    EXPECT_EQ(preloader->bar()->currentFrame(), ProgressBar::frameFor(0.625, preloader->bar()->totalFrames()));

    PipeSounds::instance().output().loader().waitIdle();
    host.step(2);
    EXPECT_EQ(percentOf(*preloader->progressText()), "100%") << "failed loads count as done";
    EXPECT_EQ(preloader->bar()->currentFrame(), preloader->bar()->totalFrames());

    preloader->destroy();
    EXPECT_EQ(FakePreloader::instanceIfAny(), nullptr);
    EXPECT_EQ(preloader->parent(), nullptr);
}

TEST(ProgressBarFrames, RoundHalvesUpAndShowTheFirstFrameForNothing)
{
    struct Case {
        double fraction;
        int frame;
    };
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{0.004, 1}, Case{0.005, 1}, Case{0.015, 2}, Case{0.625, 63},
                         Case{0.995, 100}, Case{1, 100}, Case{3, 100}}) {
        EXPECT_EQ(ProgressBar::frameFor(c.fraction, 100), c.frame) << c.fraction;
    }
    EXPECT_EQ(ProgressBar::frameFor(0.5, 8), 4);
    EXPECT_EQ(ProgressBar::frameFor(0.5625, 8), 5); // 4.5 rounds up
}

TEST_F(StartupScreens, TheLogoWaitsForItsPictureThenHoldsItSixtyUpdates)
{
    writeSplash(300, 200);
    start();
    host.step();
    auto logo = screen<QuillbayLogoState>();
    ASSERT_NE(logo, nullptr);
    // Updates before the picture is there do not count, however many there are: the hold
    // starts at its full length in the frame that brings the picture.
    EXPECT_FALSE(logo->isHolding()) << "the loader never answers within the frame that asked";
    int frames = 0;
    while (!logo->isHolding() && frames < 20) {
        platform::ImageLoader::shared().waitIdle();
        host.step();
        ++frames;
    }
    ASSERT_TRUE(logo->isHolding());
    EXPECT_GE(frames, 1);
    EXPECT_EQ(logo->updatesLeft(), QuillbayLogoState::HOLD_UPDATES);
    ASSERT_NE(logo->picture(), nullptr);
    EXPECT_EQ(logo->picture()->x(), 512 - 150);
    EXPECT_EQ(logo->picture()->y(), 384 - 100);
    EXPECT_TRUE(logo->picture()->smoothing());

    // White around the picture, the picture in the middle.
    const auto frame = host.capture();
    EXPECT_EQ(frame->getPixel32(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(frame->getPixel32(512, 384), 0xFF3366AAu);

    host.step(QuillbayLogoState::HOLD_UPDATES - 1);
    EXPECT_EQ(logo->updatesLeft(), 1);
    EXPECT_EQ(stateName(), "QuillbayLogoState");
    host.step(); // the 60th counted update asks for the cache screen ...
    EXPECT_EQ(stateName(), "QuillbayLogoState");
    host.step(); // ... which the root builds on the next frame
    EXPECT_EQ(stateName(), "InitAnimationsState");
}

TEST_F(StartupScreens, WithoutItsPictureTheLogoStaysWhiteAndStillHandsOver)
{
    platform::TraceCapture trace;
    start();
    host.step();
    ASSERT_TRUE(stepUntilState("InitAnimationsState", 80));
    EXPECT_TRUE(trace.contains("IMAGE FAILED TO LOAD"));
}

TEST_F(StartupScreens, TheCacheScreenShowsItsProgressAndOpensTheTitleMenu)
{
    writeConfig(MOVIECLIPS);
    start();
    ASSERT_TRUE(stepUntilState("InitAnimationsState"));
    auto cache = screen<InitAnimationsState>();
    // Held here: the screen lets them go when it ends.
    const auto percent = cache->percentText();
    const auto bar = cache->bar();
    // Its first update (at once after create) converts nothing.
    EXPECT_EQ(percentOf(*percent), "0%");
    EXPECT_EQ(bar->currentFrame(), 1);
    host.step(); // the first conversion: one definition of four
    EXPECT_EQ(percentOf(*percent), "25%");
    EXPECT_EQ(bar->currentFrame(), ProgressBar::frameFor(0.25, bar->totalFrames()));
    host.step(); // the rest fit in one slice of the headless clock
    EXPECT_EQ(percentOf(*percent), "100%");
    EXPECT_EQ(bar->currentFrame(), bar->totalFrames());
    EXPECT_TRUE(AnimationCollection::instance().isInitComplete());
    EXPECT_EQ(stateName(), "InitAnimationsState");
    host.step();
    EXPECT_EQ(stateName(), "MenuState");
}

TEST_F(StartupScreens, TheCacheScreenForcesTheHeavyAnimationsIntoSheets)
{
    writeConfig(MOVIECLIPS);
    platform::TraceCapture trace;
    start();
    ASSERT_TRUE(stepUntilState("InitAnimationsState"));
    const AnimationCollection& cache = AnimationCollection::instance();
    for (const char* id : {"bend0", "horizontal"}) {
        SCOPED_TRACE(id);
        const auto definition = cache.getDefinition(id);
        EXPECT_EQ(definition->assetType, AssetTypes::MOVIECLIP_AS_BITMAP);
        EXPECT_TRUE(definition->optimizeFrames);
        EXPECT_TRUE(definition->convertToBitmap);
        EXPECT_TRUE(trace.contains(std::string("Hacking asset: ") + id + " forcing conversion to bitmap"));
    }
    for (const char* id : {"vertical", "mainmenuneutral"}) {
        EXPECT_EQ(cache.getDefinition(id)->assetType, AssetTypes::MOVIECLIP) << id;
    }
    // The forced ids this configuration lacks are named once, in one line.
    const auto lines = trace.lines();
    const auto missing = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Hacking asset: not defined, so not forced:");
    });
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(trace.contains(" vandalwalk,"));
    EXPECT_FALSE(trace.contains("bend0,"));
}

TEST_F(StartupScreens, WithoutTheLowPowerSwitchNothingIsForced)
{
    writeConfig(MOVIECLIPS);
    start();
    GameSettings::hackAssetConfigurationForLowPowerDevices = false; // a desktop that is not low-end
    platform::TraceCapture trace;
    ASSERT_TRUE(stepUntilState("InitAnimationsState"));
    EXPECT_EQ(AnimationCollection::instance().getDefinition("bend0")->assetType, AssetTypes::MOVIECLIP);
    EXPECT_FALSE(trace.contains("Hacking asset:"));
    GameSettings::hackAssetConfigurationForLowPowerDevices = true;
}

TEST(ForcedAnimations, AreTheNinetyThreeOfTheLowPowerList)
{
    const auto forced = InitAnimationsState::forcedToBitmap();
    EXPECT_EQ(forced.size(), 93u);
    const std::set<std::string_view> distinct(forced.begin(), forced.end());
    EXPECT_EQ(distinct.size(), 92u);
    EXPECT_EQ(std::count(forced.begin(), forced.end(), "vandalwalk"), 2);
    EXPECT_TRUE(distinct.contains("horizontal"));
    EXPECT_FALSE(distinct.contains("vertical"));
    EXPECT_EQ(forced.front(), "Effectsbigexplosion");
    EXPECT_EQ(forced.back(), "repneutral00out");
    // Every one is an animation of the shipped art.
    ZozizavMovieSpriteAssets::instance().init();
    const auto ids = ZozizavMovieSpriteAssets::instance().ids();
    for (std::string_view id : distinct) {
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), std::string(id))) << id;
    }
}

TEST_F(StartupScreens, AnEmptyConfigurationCompletesTheCacheOnTheSecondUpdate)
{
    start();
    ASSERT_TRUE(stepUntilState("InitAnimationsState"));
    const auto percent = screen<InitAnimationsState>()->percentText();
    EXPECT_EQ(percentOf(*percent), "0%");
    host.step();
    EXPECT_EQ(percentOf(*percent), "100%");
    host.step();
    EXPECT_EQ(stateName(), "MenuState");
}

} // namespace
} // namespace zozizav
