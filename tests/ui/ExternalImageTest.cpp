/*
 * Loads small PNG files through the image loader and checks when the picture appears and how many
 * notices are sent. The fixture writes its files to a temporary folder and counts the READY
 * events. Loading finishes in the background, so a test calls load() and then waits for the
 * decoder and steps frames before it looks at the result.
 */
#include "ui/ExternalImage.hpp"

#include "platform/host/HeadlessHost.hpp"
#include "platform/media/PngCodec.hpp"
#include "platform/storage/Folder.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace zozizav;

namespace {

class ExternalImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("zz-ui-image-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        image = std::make_shared<ExternalImage>();
        image->addEventListener(ExternalImage::READY, [this](platform::Event&) { ++ready; });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// A 4 x 3 PNG of one colour.
    std::string writePng(const std::string& name, std::uint32_t argb)
    {
        platform::BitmapData picture(4, 3, true, argb);
        auto bytes = platform::PngCodec::encode(picture);
        EXPECT_TRUE(bytes.ok());
        auto path = dir / name;
        EXPECT_TRUE(platform::Folder::writeFileAtomically(path, bytes.value()).ok());
        return path.string();
    }

    /// Lets the decoder finish what it was given, then runs frames.
    void arrive(int frames = 3)
    {
        // Waiting before stepping takes the decoder's speed out of the test: the result is already
        // there when the frames run.
        platform::ImageLoader::shared().waitIdle();
        host.step(frames);
    }

    platform::HeadlessHost host;
    std::filesystem::path dir;
    std::shared_ptr<ExternalImage> image;
    int ready = 0;
};

} // namespace

TEST_F(ExternalImageTest, EmptyUntilTheFileArrivesThenShownWithOneNotice)
{
    image->url = "file://" + writePng("3Win.png", 0xFF11AA55);
    image->load();
    EXPECT_TRUE(image->isLoading());
    EXPECT_EQ(image->bitmapData(), nullptr); // load() returns at once
    EXPECT_EQ(ready, 0);
    arrive();
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(image->isLoading());
    ASSERT_NE(image->bitmapData(), nullptr);
    EXPECT_EQ(image->bitmapData()->width(), 4);
    EXPECT_EQ(image->bitmapData()->getPixel32(2, 1), 0xFF11AA55u);
    // More frames must not repeat the notice.
    arrive();
    EXPECT_EQ(ready, 1);
}

TEST_F(ExternalImageTest, AMissingFileSendsOneNoticeAndStaysEmpty)
{
    platform::TraceCapture traces;
    // Nothing is written under this name, so the load fails, yet it still sends READY once.
    image->url = (dir / "7Win.png").string();
    image->load();
    arrive();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(image->bitmapData(), nullptr);
    EXPECT_TRUE(traces.contains("IMAGE FAILED TO LOAD: " + image->url));
    arrive();
    EXPECT_EQ(ready, 1);
}

TEST_F(ExternalImageTest, DestroyedBeforeArrivalSendsNothingAndTakesNoPicture)
{
    image->url = writePng("1Win.png", 0xFF0000FF);
    image->load();
    // The fixture still holds the image, so the result arriving later meets an object that exists
    // but is destroyed.
    image->destroy();
    arrive();
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(image->bitmapData(), nullptr);
    image->load(); // nothing after destroy
    arrive();
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(image->bitmapData(), nullptr);
}

TEST_F(ExternalImageTest, ASecondLoadReplacesTheFirst)
{
    image->url = writePng("a.png", 0xFF0000FF);
    image->load();
    // The second load starts before any frame has run. Only b.png, opaque red, may show, and the
    // two loads give one notice between them.
    image->url = writePng("b.png", 0xFFFF0000);
    image->load();
    arrive();
    EXPECT_EQ(ready, 1);
    ASSERT_NE(image->bitmapData(), nullptr);
    EXPECT_EQ(image->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
}
