/*
 * Checks the promise ImageLoader makes for each load: one answer, on a later frame, unless the
 * requester has let go. A test asks for a picture, calls waitIdle() so that decoding is over, and
 * then calls frame() to run the queue by hand. A result needs two such passes, the callback
 * running in the second. The ImageRequest ties the load to its owner, so destroying, cancelling or
 * overwriting it drops the callback.
 */
#include "platform/media/ImageLoader.hpp"
#include "platform/media/PngCodec.hpp"
#include "platform/storage/Folder.hpp"
#include "platform/system/Services.hpp"

#include "../storage/TemporaryFolder.hpp"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TemporaryFolder;
using testing_support::writeRaw;

namespace {

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto bitmap = std::make_shared<BitmapData>(3, 2, true, 0x80FF0000);
        bitmap->setPixel32(2, 1, 0xFF00FF00);
        picture = bitmap;
        ASSERT_TRUE(Folder::writeFileAtomically(temp / "0Win.png", PngCodec::encode(*bitmap).value()).ok());
        // Begins with a genuine PNG signature, so the file has to fail on what follows it.
        writeRaw(temp / "broken.png", "\x89PNG\r\n\x1a\nnot really");
    }

    // One frame's delivery point.
    void frame() { queue->deliver(); }

    TemporaryFolder temp;
    std::shared_ptr<DeferredQueue> queue = std::make_shared<DeferredQueue>();
    // Declared after the queue it installs and before the loader. Members are destroyed in reverse
    // order, so the loader goes while the services are still in place.
    ServicesScope scope{Services{nullptr, nullptr, queue}};
    ImageLoader loader;
    std::shared_ptr<BitmapData> picture;
};

struct Outcome {
    int calls = 0;
    std::optional<ImageResult> result;
};

// The callback holds a reference, so the outcome must outlive the load. Counting calls apart from
// the result exposes a second delivery that would otherwise just overwrite the first.
ImageLoader::Callback record(Outcome& outcome)
{
    return [&outcome](ImageResult result) {
        ++outcome.calls;
        outcome.result = std::move(result);
    };
}

} // namespace

TEST_F(ImageLoaderTest, DeliversOnALaterFrameExactlyOnce)
{
    Outcome outcome;
    ImageRequest request = loader.loadPng(temp / "0Win.png", record(outcome));
    EXPECT_TRUE(request.pending());
    loader.waitIdle();
    EXPECT_EQ(outcome.calls, 0) << "never inside the call that asked";
    frame();
    EXPECT_EQ(outcome.calls, 0) << "not in the frame that asked";
    EXPECT_TRUE(request.pending());
    frame();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_FALSE(request.pending());
    ASSERT_TRUE(outcome.result->ok()) << outcome.result->error();
    EXPECT_TRUE(outcome.result->value()->equals(*picture));
    frame();
    frame();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(queue->pending(), 0u);
}

TEST_F(ImageLoaderTest, FailuresAreDeliveredOnceWithTheirReason)
{
    Outcome missing;
    Outcome broken;
    ImageRequest a = loader.loadPng(temp / "7Win.png", record(missing));
    ImageRequest b = loader.loadPng(temp / "broken.png", record(broken));
    loader.waitIdle();
    // More passes than the two a result needs, so a repeated failure would show up in the counts.
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    ASSERT_EQ(missing.calls, 1);
    ASSERT_EQ(broken.calls, 1);
    EXPECT_FALSE(missing.result->ok());
    EXPECT_NE(missing.result->error().find("7Win.png"), std::string::npos) << missing.result->error();
    EXPECT_FALSE(broken.result->ok());
    EXPECT_NE(broken.result->error().find("broken.png"), std::string::npos) << broken.result->error();
}

TEST_F(ImageLoaderTest, NothingArrivesAfterTheRequesterIsGone)
{
    // Gone at three moments: before decoding, after the result was posted, and between the two passes.
    auto token = std::make_shared<int>(0);
    Outcome early;
    Outcome posted;
    Outcome between;
    std::optional<ImageRequest> first(loader.loadPng(temp / "0Win.png", [&, token](ImageResult) { ++early.calls; }));
    std::optional<ImageRequest> second(loader.loadPng(temp / "0Win.png", record(posted)));
    std::optional<ImageRequest> third(loader.loadPng(temp / "0Win.png", record(between)));
    first.reset();
    // The lambda held the only other copy of the token, so a count of 1 shows that it has been
    // destroyed, along with whatever else it captured.
    EXPECT_EQ(token.use_count(), 1) << "the callback is released with the request, on this thread";
    loader.waitIdle();
    // Decoding is over but no frame has run yet, so the result is dropped while still waiting in
    // the queue.
    second.reset();
    frame();
    // One pass has gone by and the next would have called back; letting go here must still be in
    // time.
    third.reset();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(early.calls, 0);
    EXPECT_EQ(posted.calls, 0);
    EXPECT_EQ(between.calls, 0);

    Outcome cancelled;
    ImageRequest request = loader.loadPng(temp / "0Win.png", record(cancelled));
    request.cancel();
    EXPECT_FALSE(request.pending());
    loader.waitIdle();
    frame();
    frame();
    EXPECT_EQ(cancelled.calls, 0);
}

TEST_F(ImageLoaderTest, AMovedRequestKeepsItsLoad)
{
    Outcome kept;
    Outcome replaced;
    ImageRequest request = loader.loadPng(temp / "0Win.png", record(replaced));
    ImageRequest other = loader.loadPng(temp / "0Win.png", record(kept));
    request = std::move(other); // cancels the load it held before
    // The load has now changed hands twice, and its callback must still fire once. Losing it on
    // the way, or cancelling it from an emptied request, would leave kept at 0.
    ImageRequest moved(std::move(request));
    loader.waitIdle();
    frame();
    frame();
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(replaced.calls, 0);
    EXPECT_FALSE(moved.pending());
}

TEST_F(ImageLoaderTest, ALoaderThatStopsStillAnswersEveryLoadOnce)
{
    // Sized up front, since the callbacks keep references to the elements and growth would move
    // them.
    std::vector<Outcome> outcomes(6);
    // Outlives the loader below; requests destroyed along with it would cancel the loads whose
    // answers are counted.
    std::vector<ImageRequest> requests;
    {
        ImageLoader stopping;
        for (auto& outcome : outcomes) {
            requests.push_back(stopping.loadPng(temp / "0Win.png", record(outcome)));
        }
    }
    // The loader is already destroyed here, so the answers come from the queue alone.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    for (const auto& outcome : outcomes) {
        ASSERT_EQ(outcome.calls, 1);
        // How many loads finish before the loader stops depends on timing, so success and a
        // "stopped" error are both accepted, but silence is not.
        if (!outcome.result->ok()) {
            EXPECT_NE(outcome.result->error().find("stopped"), std::string::npos) << outcome.result->error();
        }
    }
}
