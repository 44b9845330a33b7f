/*
 * Plays animations on MovieSprite objects and checks the frame counter together with the pixels
 * shown. Definitions are put into the shared AnimationCollection, a sprite looks one up by id in
 * playAnimation(), and each update() moves it one frame on. Sheet animations copy a cell into a
 * bitmap, while an animation without a sheet shows a live clip whose own frame is stepped. Each
 * test cell has its own colour, so one pixel tells which cell was drawn.
 */
#include "vantorgame/MovieSprite.hpp"

#include "TestArt.hpp"
#include "platform/display/Stage.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/AssetTypes.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

#include <gtest/gtest.h>

using namespace zozizav;

namespace {

constexpr int W = 8;
constexpr int H = 6;

// The collection is a single shared instance, so it's reset on both sides of a test; otherwise ids
// such as "cells", which several tests define, would carry over.
class MovieSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { AnimationCollection::resetInstance(); }
    void TearDown() override { AnimationCollection::resetInstance(); }

    /// A one-row sheet animation of `cells` cells, each of testart::cellColour(i).
    static std::shared_ptr<AnimationConfig> sheet(const std::string& id, int frames, bool loops, int cells,
                                                  const std::string& type = AssetTypes::MOVIECLIP_AS_BITMAP)
    {
        // The collection shares this object with the caller: tests change the returned config
        // after it was added, and sprites started later play the changed version.
        auto d = std::make_shared<AnimationConfig>();
        d->type = id;
        d->assetType = type;
        d->frames = frames;
        d->loops = loops;
        d->frameWidth = W;
        d->frameHeight = H;
        d->spriteSheet = testart::cellImage(cells, 1, W, H);
        d->fixInvalidData();
        AnimationCollection::instance().addDefinition(id, d);
        return d;
    }

    // The definition has to be added first, since an unknown id hides the picture.
    static std::shared_ptr<MovieSprite> playing(const std::string& id)
    {
        auto sprite = std::make_shared<MovieSprite>();
        sprite->playAnimation(id);
        return sprite;
    }

    /// The colour the sprite's frame bitmap shows.
    static std::uint32_t shown(const MovieSprite& sprite)
    {
        auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(sprite.clip());
        if (!bitmap || !bitmap->bitmapData()) {
            // A marker for having no bitmap, as with a live clip. It must differ from 0, which the
            // tests expect for a transparent frame.
            return 0xDEADBEEF;
        }
        return bitmap->bitmapData()->getPixel32(W / 2, H / 2);
    }
};

} // namespace

TEST_F(MovieSpriteTest, OneShotStopsOnItsLastFrame)
{
    sheet("once", 10, false, 10);
    auto sprite = playing("once");
    EXPECT_EQ(sprite->frame(), 0);
    EXPECT_EQ(shown(*sprite), testart::cellColour(0)); // drawn at once
    // Nine updates lead from frame 0 to frame 9, the last of ten.
    for (int i = 0; i < 9; ++i) {
        sprite->update();
    }
    EXPECT_EQ(sprite->frame(), 9);
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_EQ(shown(*sprite), testart::cellColour(9));
    // Reaching the last frame doesn't end playing by itself; the next update finds no frame left
    // and stops there.
    sprite->update();
    EXPECT_EQ(sprite->frame(), 9);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->frame(), sprite->maxFrame());
    sprite->update();
    EXPECT_EQ(sprite->frame(), 9);

    // The same id again neither restarts nor resumes it.
    sprite->playAnimation("once");
    EXPECT_EQ(sprite->frame(), 9);
    EXPECT_FALSE(sprite->isPlaying());
}

TEST_F(MovieSpriteTest, LoopWrapsToTheFirstFrameAndOneFrameNeverLoops)
{
    sheet("loop", 10, true, 10);
    sheet("still", 1, true, 1);
    auto loop = playing("loop");
    // Nine updates reach frame 9 and the tenth wraps to 0.
    for (int i = 0; i < 10; ++i) {
        loop->update();
    }
    EXPECT_EQ(loop->frame(), 0);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(shown(*loop), testart::cellColour(0));

    auto still = playing("still");
    // maxFrame is the last index, frames - 1, so a single frame gives 0.
    EXPECT_EQ(still->maxFrame(), 0);
    still->update();
    EXPECT_EQ(still->frame(), 0);
    EXPECT_FALSE(still->isPlaying());
}

TEST_F(MovieSpriteTest, FrameOrderPicksTheCells)
{
    // Three frames are played from only two cells: frames 0 and 1 both show cell 0, and frame 2
    // shows cell 1.
    auto d = sheet("ordered", 3, false, 2);
    d->optimizeFrames = true;
    d->frameOrder = std::vector<int>{0, 0, 1};
    auto sprite = playing("ordered");
    // The first colour is taken before any update, because playAnimation() has already drawn frame
    // 0.
    std::vector<std::uint32_t> seen{shown(*sprite)};
    sprite->update();
    seen.push_back(shown(*sprite));
    sprite->update();
    seen.push_back(shown(*sprite));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{testart::cellColour(0), testart::cellColour(0),
                                                testart::cellColour(1)}));
}

TEST_F(MovieSpriteTest, ComplexSheetReadsRowsFromItsStartCell)
{
    // Built by hand because sheet() makes a single row, and this case needs 4 columns by 3 rows.
    auto d = std::make_shared<AnimationConfig>();
    d->type = "crowd";
    d->assetType = AssetTypes::COMPLEX_SPRITESHEET;
    d->frames = 3;
    d->frameWidth = W;
    d->frameHeight = H;
    d->startFrameForComplexSpritesheets = 6;
    d->spriteSheet = testart::cellImage(4, 3, W, H);
    AnimationCollection::instance().addDefinition("crowd", d);
    auto sprite = playing("crowd");
    EXPECT_EQ(shown(*sprite), testart::cellColour(1 * 4 + 2)); // cell 6: row 1, column 2
    // Two updates pass cell 7, the end of row 1, and arrive at cell 8.
    sprite->update();
    sprite->update();
    EXPECT_EQ(shown(*sprite), testart::cellColour(2 * 4 + 0)); // cell 8 wraps to the next row
}

TEST_F(MovieSpriteTest, FramesBeyondTheSheetAreTransparent)
{
    sheet("short", 5, false, 2); // plays 5 frames of a 2-cell sheet
    auto d = sheet("shortOrder", 3, false, 3);
    d->optimizeFrames = true;
    // Two entries for three frames: the first is valid, the second names a cell outside the
    // three-cell sheet, and the third frame has no entry at all.
    d->frameOrder = std::vector<int>{2, 7};
    auto sprite = playing("short");
    sprite->update();
    EXPECT_EQ(shown(*sprite), testart::cellColour(1));
    sprite->update();
    // The old picture has to be cleared when there is no cell to copy, or the colour of cell 1
    // would remain.
    EXPECT_EQ(shown(*sprite), 0u);

    auto ordered = playing("shortOrder");
    EXPECT_EQ(shown(*ordered), testart::cellColour(2));
    ordered->update(); // entry 7: no such cell
    EXPECT_EQ(shown(*ordered), 0u);
    ordered->update(); // no third entry
    EXPECT_EQ(shown(*ordered), 0u);
}

TEST_F(MovieSpriteTest, ZeroFramesAndZeroWidthAreHarmless)
{
    sheet("empty", 0, false, 1);
    auto sprite = playing("empty");
    // No frames gives 0 - 1 = -1, which the update below has to survive without ever showing a
    // negative frame.
    EXPECT_EQ(sprite->maxFrame(), -1);
    sprite->update(); // stops on maxFrame -1, which reads as 0
    EXPECT_EQ(sprite->frame(), 0);
    EXPECT_FALSE(sprite->isPlaying());

    auto thin = std::make_shared<AnimationConfig>();
    thin->type = "thin";
    thin->assetType = AssetTypes::COMPLEX_SPRITESHEET;
    thin->frames = 2;
    // A sheet 16 wide can't be divided into columns of width 0, yet the frame counter still has to
    // advance.
    thin->frameWidth = 0;
    thin->frameHeight = H;
    thin->spriteSheet = testart::cellImage(2, 1, W, H);
    AnimationCollection::instance().addDefinition("thin", thin);
    auto zero = playing("thin");
    zero->update();
    EXPECT_EQ(zero->frame(), 1);
}

TEST_F(MovieSpriteTest, UnknownIdHidesThePicture)
{
    sheet("known", 4, true, 4);
    auto sprite = playing("known");
    sprite->update();
    sprite->playAnimation("unknown");
    EXPECT_EQ(sprite->animation(), MovieSprite::NO_ANIMATION);
    EXPECT_EQ(sprite->maxFrame(), 0);
    EXPECT_FALSE(sprite->clip()->visible());
    // Only the fact that update() leaves the frame alone matters here, so its present value is
    // recorded rather than assumed.
    int frame = sprite->frame();
    sprite->update();
    EXPECT_EQ(sprite->frame(), frame);

    sprite->playAnimation("known"); // shown again from frame 0
    EXPECT_TRUE(sprite->clip()->visible());
    EXPECT_EQ(sprite->frame(), 0);
    EXPECT_EQ(sprite->animation(), "known");
}

TEST_F(MovieSpriteTest, SettingTheSameFrameDrawsNothing)
{
    sheet("cells", 4, false, 4);
    auto sprite = playing("cells");
    // Stopped, so nothing but the setFrame() calls can cause a drawing.
    sprite->stop();
    auto image = std::dynamic_pointer_cast<platform::Bitmap>(sprite->clip())->bitmapData();
    // Paints over the sprite's own image. If setFrame(0) drew the cell again, this green would be
    // replaced by the colour of cell 0.
    image->fillRect(image->rect(), 0xFF00FF00);
    sprite->setFrame(0);
    EXPECT_EQ(shown(*sprite), 0xFF00FF00u);
    sprite->setFrame(2); // drawn at once, with no state to render it
    EXPECT_EQ(shown(*sprite), testart::cellColour(2));

    // A hidden sprite keeps its redraw for the first render after it is shown.
    sprite->setVisible(false);
    // While hidden, the frame number changes but the image keeps cell 2; the redraw stays pending
    // until render() runs on the visible sprite.
    sprite->setFrame(3);
    EXPECT_EQ(shown(*sprite), testart::cellColour(2));
    sprite->setVisible(true);
    sprite->render();
    EXPECT_EQ(shown(*sprite), testart::cellColour(3));
}

TEST_F(MovieSpriteTest, CentredAlignmentAndTheWayBack)
{
    // The helper's 8 by 6 size and sheet are replaced before the sprite starts, so both must agree
    // on the new 64 by 48.
    auto d = sheet("wide", 2, false, 2);
    d->frameWidth = 64;
    d->frameHeight = 48;
    d->spriteSheet = testart::cellImage(2, 1, 64, 48);
    auto sprite = playing("wide");
    sprite->alignClip(MovieSpriteAlignment::CENTER);
    // Half the frame size to the left and above: 64 / 2 and 48 / 2.
    EXPECT_EQ(sprite->clip()->x(), -32);
    EXPECT_EQ(sprite->clip()->y(), -24);
    // An unknown alignment name leaves the present one in force.
    sprite->alignClip("Middle");
    EXPECT_EQ(sprite->clip()->x(), -32);
    sprite->alignClip(MovieSpriteAlignment::TOP_LEFT);
    EXPECT_EQ(sprite->clip()->x(), 0);
    EXPECT_EQ(sprite->width(), 64);
    EXPECT_EQ(sprite->height(), 48);
}

TEST_F(MovieSpriteTest, LiveClipsStepTheirOwnFramesFromOne)
{
    testart::Assets assets;
    assets.addClip("cow", 5, [](int i) { return i; });
    auto d = std::make_shared<AnimationConfig>();
    d->type = "cow";
    d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP; // not converted yet: plays live
    d->frames = 5;
    d->frameWidth = 40;
    d->frameHeight = 20;
    d->offsetX = 3;
    d->offsetY = 4;
    d->scaleForBitmapConversion = 0.5;
    // With a class but no sprite sheet, the sprite plays an instance of that class instead of
    // copying cells.
    d->assetClass = assets.getClassByID("cow");
    AnimationCollection::instance().addDefinition("cow", d);

    auto sprite = playing("cow");
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(sprite->clip());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), sprite.get());
    // MovieClip frames count from 1 while the sprite's count from 0, so sprite frame 0 is clip
    // frame 1 and two updates lead to clip frame 3.
    EXPECT_EQ(clip->currentFrame(), 1);
    // The clip itself is stopped; the sprite moves it on, so it can't run ahead by its own
    // timeline.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->x(), 3);
    EXPECT_EQ(clip->y(), 4);
    EXPECT_EQ(clip->scaleX(), 0.5);
    sprite->update();
    sprite->update();
    EXPECT_EQ(clip->currentFrame(), 3);
    sprite->alignClip(MovieSpriteAlignment::CENTER);
    // Centring is added to the config's offset and uses its full frame size of 40 by 20, not the
    // size halved by the scale of 0.5.
    EXPECT_EQ(clip->x(), 3 - 20);
    EXPECT_EQ(clip->y(), 4 - 10);

    // Once the clip has a sheet, a new start of the animation copies cells instead.
    d->spriteSheet = testart::cellImage(5, 1, 40, 20);
    // Asking for "cow" while it's already playing would do nothing, so another id has to come
    // between to force a new start.
    sprite->playAnimation("unknown");
    sprite->playAnimation("cow");
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Bitmap>(sprite->clip()));
    // The bitmap took the clip's place; the live clip isn't left beneath it.
    EXPECT_EQ(sprite->numChildren(), 1);
}

TEST_F(MovieSpriteTest, AddedToStageRunsOnceAndDestroyTearsDown)
{
    // Counts how often the hook runs, calling the base first so that the sprite still does its own
    // set-up.
    class Counting : public MovieSprite {
    public:
        int added = 0;

    protected:
        void addedToStage(platform::Event& event) override
        {
            MovieSprite::addedToStage(event);
            ++added;
        }
    };
    sheet("cells", 2, true, 2);
    auto stage = std::make_shared<platform::Stage>();
    auto sprite = std::make_shared<Counting>();
    sprite->playAnimation("cells");
    stage->addChild(sprite);
    stage->removeChild(sprite.get());
    stage->addChild(sprite);
    // Added to the stage twice, but the set-up hook ran for the first time only.
    EXPECT_EQ(sprite->added, 1);

    // Held here because the sprite lets go of its clip in destroy(), and the bitmap's image is
    // checked afterwards.
    auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(sprite->clip());
    sprite->destroy();
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_EQ(sprite->animation(), MovieSprite::NO_ANIMATION);
    EXPECT_EQ(bitmap->bitmapData(), nullptr);
    EXPECT_TRUE(sprite->isDestroyed());
    sprite->destroy(); // twice is harmless
}

TEST_F(MovieSpriteTest, TheDrawnPictureFollowsTheFrame)
{
    sheet("cells", 3, true, 3);
    auto holder = std::make_shared<platform::Sprite>();
    auto sprite = std::make_shared<MovieSprite>();
    sprite->setPosition(10, 5);
    holder->addChild(sprite);
    sprite->playAnimation("cells");
    // Draws the parent rather than the sprite so that the sprite's position counts. The sampled
    // pixel (14, 8) is the middle of the cell placed at (10, 5).
    auto capture = [&] {
        platform::BitmapData target(32, 16, true, 0);
        target.draw(*holder);
        return target.getPixel32(10 + W / 2, 5 + H / 2);
    };
    EXPECT_EQ(capture(), testart::cellColour(0));
    sprite->update();
    EXPECT_EQ(capture(), testart::cellColour(1));
    // Two updates from frame 1: on to frame 2, then round to frame 0.
    sprite->update();
    sprite->update();
    EXPECT_EQ(capture(), testart::cellColour(0));
}
