// The image hooks of the entry object: encoding by extension, board pictures
// in the storage folder read back as images, screenshots in the documents
// folder named by the time, and what happens when a file cannot be written
// or was never written.
#include "kit/AppKit.hpp"

#include "platform/media/PngCodec.hpp"
#include "platform/storage/Folder.hpp"
#include "save/LevelSave.hpp"
#include "ui/ExternalImage.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

namespace fs = std::filesystem;

// The entry object with a clock of the test's choosing for the screenshot names.
class TimedShell : public Dravel_Mobile {
public:
    std::int64_t now = 1700000000123;

protected:
    [[nodiscard]] std::int64_t currentTimeMillis() const override { return now; }
};

// A picture whose every pixel differs from its neighbours', alpha included.
std::shared_ptr<platform::BitmapData> picture(std::uint32_t seed)
{
    auto bitmap = std::make_shared<platform::BitmapData>(16, 9, true, 0);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t alpha = 0xFFu - std::uint32_t(x * 3);
            bitmap->setPixel32(x, y, (alpha << 24) | ((seed + std::uint32_t(x * 16)) & 0xFF) << 16 |
                                         std::uint32_t(y * 28) << 8 | (seed & 0xFF));
        }
    }
    return bitmap;
}

std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ShellImageHooks : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        AppSession::resetProcessState();
        shell = std::make_shared<TimedShell>();
    }
    void TearDown() override
    {
        shell->destroy();
        ShellTest::TearDown();
    }

    // Runs the frames that deliver the image loader's results (the loader holds each back
    // to the frame after the one it was posted in).
    void deliverImages()
    {
        platform::ImageLoader::shared().waitIdle();
        host.step(2);
    }

    std::shared_ptr<TimedShell> shell;
};

TEST_F(ShellImageHooks, EncodesOnlyTheTwoExtensionsAsTheyAreWritten)
{
    const auto bitmap = picture(7);
    const auto png = shell->getByteArrayForBitmap(*bitmap, ".png");
    ASSERT_TRUE(png);
    auto decoded = platform::PngCodec::decode(*png);
    ASSERT_TRUE(decoded.ok());
    EXPECT_TRUE(decoded.value()->compare(*bitmap, 1).equal()) << "a PNG keeps every pixel, alpha included";

    const auto jpg = shell->getByteArrayForBitmap(*bitmap); // ".jpg" by default
    ASSERT_TRUE(jpg);
    ASSERT_GE(jpg->size(), 3u);
    EXPECT_EQ((*jpg)[0], 0xFF);
    EXPECT_EQ((*jpg)[1], 0xD8);

    for (const char* other : {".PNG", "png", ".jpeg", ".JPG", "", ".gif"}) {
        EXPECT_FALSE(shell->getByteArrayForBitmap(*bitmap, other)) << other;
    }
}

TEST_F(ShellImageHooks, ABoardPictureIsWrittenPerLevelIndexAndReadBack)
{
    shell->saveWinScreen(*picture(1), 3);
    shell->saveWinScreen(*picture(2), 3); // a later end of the same level overwrites it
    EXPECT_EQ(filesIn(folders.storage), (std::vector<std::string>{"3Win.png"}));

    auto image = shell->getWinScreen(3);
    int ready = 0;
    image->addEventListener(ExternalImage::READY, [&ready](platform::Event&) { ++ready; });
    EXPECT_EQ(image->bitmapData(), nullptr) << "empty until the file has loaded";
    deliverImages();
    EXPECT_EQ(ready, 1);
    ASSERT_NE(image->bitmapData(), nullptr);
    EXPECT_TRUE(image->bitmapData()->compare(*picture(2), 1).equal());
    image->destroy();
}

TEST_F(ShellImageHooks, AMissingPictureSendsItsNotificationOnceOnALaterFrame)
{
    platform::TraceCapture trace;
    auto image = shell->getWinScreen(11);
    int ready = 0;
    image->addEventListener(ExternalImage::READY, [&ready](platform::Event&) { ++ready; });
    EXPECT_EQ(ready, 0) << "never inside the call";
    deliverImages();
    EXPECT_EQ(ready, 1);
    deliverImages();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(image->bitmapData(), nullptr);
    EXPECT_TRUE(trace.contains("IMAGE FAILED TO LOAD:"));
    EXPECT_TRUE(trace.contains("11Win.png"));
    image->destroy();
}

TEST_F(ShellImageHooks, ScreenshotsAreNamedByTheTimeAndAnUnknownTypeWritesNothing)
{
    shell->saveBitmapData(*picture(1), ".png");
    shell->saveBitmapData(*picture(2), ".png"); // the same millisecond: one file
    shell->now += 5;
    shell->saveBitmapData(*picture(3)); // ".jpg"
    EXPECT_EQ(filesIn(folders.documents), (std::vector<std::string>{"1700000000123.png", "1700000000128.jpg"}));
    auto kept = platform::PngCodec::decode(platform::Folder::readFile(folders.documents / "1700000000123.png").value());
    ASSERT_TRUE(kept.ok());
    EXPECT_TRUE(kept.value()->compare(*picture(2), 1).equal());

    platform::TraceCapture trace;
    shell->now += 5;
    shell->saveBitmapData(*picture(4), ".bmp");
    EXPECT_EQ(filesIn(folders.documents).size(), 2u);
    EXPECT_TRUE(trace.contains("SCREENSHOT NOT SAVED"));
}

TEST_F(ShellImageHooks, AFolderThatCannotBeWrittenIsTracedAndLeavesNoFile)
{
    // A file where the folders should be: nothing can be created below it.
    shellkit::TempFolders::write(folders.root / "blocked", "x");
    shellkit::ScopedEnv storage("ZOZIZAV_STORAGE_DIR", (folders.root / "blocked" / "storage").string());
    shellkit::ScopedEnv documents("ZOZIZAV_DOCUMENTS_DIR", (folders.root / "blocked" / "documents").string());
    platform::TraceCapture trace;
    shell->saveWinScreen(*picture(1), 0);
    shell->saveBitmapData(*picture(1), ".png");
    EXPECT_TRUE(trace.contains("BOARD PICTURE NOT SAVED"));
    EXPECT_TRUE(trace.contains("SCREENSHOT NOT SAVED"));
    EXPECT_TRUE(fs::is_regular_file(folders.root / "blocked"));
}

TEST_F(ShellImageHooks, ALevelIsSavedUnderItsNameAndANameWithASeparatorIsRefused)
{
    LevelSave::registerClassAliases();
    LevelSave record;
    record.name = "mine";
    record.pipeTypes.assign(11, std::vector<std::string>(10, "noTile"));
    record.terrainTypes.assign(11, std::vector<std::string>(10, "NoTerrain"));
    ASSERT_TRUE(shell->saveLevel(record));
    EXPECT_EQ(filesIn(folders.documents), (std::vector<std::string>{"mine.lvl"}));

    platform::TraceCapture trace;
    for (const char* bad : {"sub/level", "sub\\level", ""}) {
        record.name = bad;
        const auto status = shell->saveLevel(record);
        EXPECT_FALSE(status) << bad;
        EXPECT_FALSE(status.error().empty()) << bad;
    }
    EXPECT_EQ(filesIn(folders.documents), (std::vector<std::string>{"mine.lvl"}));
    EXPECT_TRUE(trace.contains("LEVEL NOT SAVED"));
}

} // namespace
} // namespace zozizav
