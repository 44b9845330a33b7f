/*
 * Steps a clip through its frames by direct jumps and by enter-frame broadcasts, using a subclass
 * that gives each frame a colour and logs every draw. The log shows when a frame is drawn again,
 * and the colours show which frame reached the pixels. Jumps clamp at the ends, while playing
 * wraps round.
 */
#include "Pixels.hpp"
#include "Scene.hpp"

#include "platform/display/MovieClip.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

/// Frame n is a square of a colour of its own; the clip remembers what it drew.
class Squares : public MovieClip {
public:
    // The frame number goes into the green channel in steps of 40, well over the pixel tolerance:
    // frame 1 is 0xFF002800, frame 5 has green 200. From frame 7 on, 280 would spill into red.
    static std::uint32_t colorOf(int frame) { return 0xFF000000u | std::uint32_t(frame * 40) << 8; }

    // Draws frame 1 here because a virtual call made from the base constructor would not reach
    // this class's drawFrame.
    explicit Squares(int frames) : MovieClip(frames) { redrawFrame(); }
    std::vector<int> drawn;

protected:
    void drawFrame(int frame) override
    {
        drawn.push_back(frame);
        graphics().clear();
        graphics().beginFill(colorOf(frame) & 0xFFFFFF);
        graphics().drawRect(0, 0, 10, 10);
    }
};

} // namespace

TEST(MovieClip, GotoAndStopDrawsThatFrameAtOnceAndClamps)
{
    auto clip = std::make_shared<Squares>(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->drawn, (std::vector<int>{1}));

    auto holder = std::make_shared<Sprite>();
    holder->addChild(clip);
    // Drawing ignores the placement of the object it is given, so the scaled clip goes in a
    // holder. Each square is then 20 wide but only 10 further along, so the next frame covers its
    // right half; y = 15 is coloured only if the scale counted.
    clip->setScale(2);
    BitmapData sheet(50, 20, true, 0);
    for (int f = 1; f <= 5; ++f) {
        clip->gotoAndStop(f);
        Matrix at = Matrix::translation((f - 1) * 10, 0);
        sheet.draw(*holder, &at);
    }
    for (int f = 1; f <= 5; ++f) {
        EXPECT_PIXEL(sheet, (f - 1) * 10 + 5, 15, Squares::colorOf(f)) << "frame " << f;
    }

    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5);
    std::size_t draws = clip->drawn.size();
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->drawn.size(), draws) << "the frame shown is not drawn again";
    // Stepping past the last frame stays there; only playing goes back to the first.
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
}

TEST(MovieClip, PlaysAFrameForEveryEnterFrameUntilStopped)
{
    auto clip = std::make_shared<Squares>(3);
    auto still = std::make_shared<Squares>(1);
    EXPECT_TRUE(clip->isPlaying()) << "clips start playing";
    EXPECT_FALSE(still->isPlaying()) << "one frame has nowhere to go";
    std::vector<int> frames;
    // Starting on frame 1, four broadcasts give 2, 3, then the wrap to 1, then 2. The clips are on
    // no stage, so the broadcast alone drives them.
    for (int i = 0; i < 4; ++i) {
        EventDispatcher::broadcastEnterFrame();
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));

    clip->stop();
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->gotoAndPlay(3);
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->destroy();
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(clip->currentFrame(), 1) << "a destroyed clip stays put";
}
