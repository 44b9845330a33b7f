// The end-of-game slideshow: boards from the last level down with their
// credits, the sides they slide from and to, the easing, the hold, how many
// pictures live at once, the release guard, and the final animation leading
// to the credits.
#include "states/ScreenKit.hpp"

#include "actors/Actor.hpp"
#include "board/TileSides.hpp"
#include "platform/system/Trace.hpp"
#include "settings/DebugSettings.hpp"
#include "states/WinFinalAnimation.hpp"
#include "states/WinScreenLevel.hpp"
#include "states/WinState.hpp"
#include "ui/ExternalImage.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

// Drives the end-of-game slideshow frame by frame through a headless screen and checks what its
// boards do. Tests on the fixture fill the level store first, then open the screen, because the
// boards are built from the levels found there, and then step frames or click. Each board goes
// from sliding in, through a hold, to sliding out, and the next one starts in as it leaves; the
// last plays a final animation that ends in the credits. Timing rests on the shared play clock,
// which is reset before the screen opens. The credit tables, slide sides and easing are static, so
// plain tests call them without a screen.
class Slideshow : public screenkit::ScreenTest {
protected:
    void TearDown() override
    {
        // The flag is static and outlasts the test that sets it, so it is cleared here before
        // another test can run with it.
        DebugSettings::quickCompleteWinScreenAnimation = false;
        ScreenTest::TearDown();
    }
    std::shared_ptr<WinState> show()
    {
        // The clock is shared between tests. It has to restart before the screen opens, or time
        // left over from an earlier test would count towards the three-second release guard.
        Ticker::instance().reset();
        return open<WinState>("WinState");
    }
    // Each comparison adds 0 or 1. A destroyed board counts as 0 without being asked for its
    // picture, since the check for destruction comes first.
    static int livePictures(const WinState& screen)
    {
        int alive = 0;
        for (const auto& board : screen.boards()) {
            alive += !board->isDestroyed() && board->picture() != nullptr;
        }
        return alive;
    }
};

TEST_F(Slideshow, BoardsRunFromTheLastLevelDownWithTheirCredits)
{
    levels(24);
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    const auto& boards = screen->boards();
    ASSERT_EQ(boards.size(), 24u);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // With 24 levels, boards[0] stands for position 23 and boards[23] for position 0.
        EXPECT_EQ(boards[i]->levelIndex, 23 - static_cast<int>(i));
        // The link is weak, and the last board has none: locking an empty weak pointer gives null,
        // which is what the comparison expects at i = 23.
        EXPECT_EQ(boards[i]->next.lock(), i + 1 < boards.size() ? boards[i + 1] : nullptr);
        // A lower position draws above every higher one.
        EXPECT_EQ(screen->holder()->getChildIndex(boards[i].get()), static_cast<int>(i));
    }
    // Only the head has asked for its picture.
    EXPECT_TRUE(boards[0]->imageRequested());
    EXPECT_FALSE(boards[1]->imageRequested());
    // Each board is told to load by hand, so the credits can be read without playing the slideshow
    // up to that board.
    for (const auto& board : boards) {
        board->loadImage();
    }
    // The bound leaves out the last board, which has an end word in place of a credit. Board i is
    // at position 23 - i and takes credit i, so position 23 shows credit 0 and position 1 shows
    // credit 22.
    for (std::size_t i = 0; i + 1 < boards.size(); ++i) {
        EXPECT_EQ(boards[i]->heading(), WinScreenLevel::CREDITS[i]) << "position " << boards[i]->levelIndex;
        EXPECT_EQ(boards[i]->subHeading(), WinScreenLevel::SUBCREDITS[i]);
        EXPECT_NE(boards[i]->creditBox(), nullptr);
        EXPECT_EQ(boards[i]->endWord(), nullptr);
    }
    EXPECT_EQ(boards[23]->heading(), "");
    EXPECT_EQ(boards[23]->creditBox(), nullptr);
    ASSERT_NE(boards[23]->endWord(), nullptr) << "the first level's board carries the end word";
    EXPECT_EQ(std::dynamic_pointer_cast<MovieSprite>(boards[23]->endWord())->animation(), "endWord");
    // Positions from 24 up carry no entry.
    EXPECT_LT(WinScreenLevel::creditIndexFor(24), 0);
    EXPECT_EQ(WinScreenLevel::creditIndexFor(23), 0);
    EXPECT_EQ(WinScreenLevel::creditIndexFor(1), 22);
}

TEST(SlideshowCredits, HeadingsAndSubLinesKeepTheirForm)
{
    // Entry 1 is the exception in form: a long heading with an empty sub line. The length limit
    // further down therefore starts at entry 2.
    EXPECT_GT(WinScreenLevel::CREDITS[1].size(), 50u);
    EXPECT_TRUE(WinScreenLevel::SUBCREDITS[1].empty());
    for (std::size_t k : {16u, 17u, 18u, 21u, 22u}) {
        EXPECT_GT(WinScreenLevel::SUBCREDITS[k].size(), 75u) << k;
    }
    for (std::size_t k = 2; k < WinScreenLevel::CREDIT_COUNT; ++k) {
        EXPECT_LE(WinScreenLevel::CREDITS[k].size(), 50u) << k;
    }
    EXPECT_EQ(WinScreenLevel::CREDITS[2], "Concept & Direction");
    EXPECT_EQ(WinScreenLevel::CREDITS[18], "Testers");
    EXPECT_EQ(WinScreenLevel::CREDITS[22], "Special Thanks");
}

TEST(SlideshowSides, BoardsComeFromTheirEndsSideAndLeaveByTheirStartsSide)
{
    using P = platform::Point;
    // Sides are unit steps on the screen, with y growing downwards: {0, -1} is above and {1, 0} is
    // to the right.
    struct Case {
        int direction;
        P in, out;
    };
    // For the four known kinds the way in and the way out give the same side, opposite to the one
    // the constant names. Only the unknown kind crosses the screen, so it is the row that would
    // show the two functions being swapped.
    const Case cases[] = {
        {TileSides::BOTTOM, {0, -1}, {0, -1}}, // in from above, moving down; out upwards
        {TileSides::TOP, {0, 1}, {0, 1}},
        {TileSides::LEFT, {1, 0}, {1, 0}},     // in from the right; out to the right
        {TileSides::RIGHT, {-1, 0}, {-1, 0}},
        {-1, {1, 0}, {-1, 0}},                 // an unknown kind: in from the right, out to the left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinScreenLevel::entrySide(c.direction), c.in) << c.direction;
        EXPECT_EQ(WinScreenLevel::exitSide(c.direction), c.out) << c.direction;
    }
}

TEST(SlideshowEasing, StartsAndEndsSlowlyAndCrossesTheMiddleAtHalfTime)
{
    // The arguments are the time, the start value, the change and the duration. From 100 with a
    // change of 200 the end is 300, the middle is 200, and a time past the duration stays at 300
    // and does not overshoot.
    const double d = 440;
    EXPECT_EQ(WinScreenLevel::ease(0, 100, 200, d), 100);
    EXPECT_EQ(WinScreenLevel::ease(d, 100, 200, d), 300);
    EXPECT_EQ(WinScreenLevel::ease(d / 2, 100, 200, d), 200);
    EXPECT_EQ(WinScreenLevel::ease(d + 50, 100, 200, d), 300);
    double last = 100;
    for (int t = 10; t < 440; t += 10) {
        const double x = WinScreenLevel::ease(t, 100, 200, d);
        EXPECT_GE(x, last) << t;
        last = x;
    }
    // A tenth of the time covers less than 2 of the 200 units, where a steady speed would have
    // covered 20. The same holds for the last tenth.
    EXPECT_LT(WinScreenLevel::ease(44, 100, 200, d) - 100, 2) << "slow start";
    EXPECT_LT(300 - WinScreenLevel::ease(396, 100, 200, d), 2) << "slow end";
}

TEST_F(Slideshow, StartPositionsLieOneBoardAndAGapOutOnTheEndsSide)
{
    levels(2);
    // The store runs upwards and the boards downwards, so store[1] belongs to boards[0] and
    // store[0] to boards[1]. The types must be set before the screen opens and reads them.
    auto& store = LoadedLevels::getLevels();
    store[1]->endType = "endRight";  // exit LEFT: in from the right
    store[0]->endType = "endUp";     // exit BOTTOM: in from above
    store[0]->startType = "nowhere"; // an unknown kind still slides
    std::shared_ptr<WinState> screen;
    {
        // The capture has to be alive while the screen opens, because that is when the unknown
        // kind is traced.
        platform::TraceCapture traces;
        screen = show();
        EXPECT_TRUE(traces.contains("unknown start or end kind"));
    }
    ASSERT_NE(screen, nullptr);
    // A board is 11 by 10 tiles of 65, or 715 by 650, centred on (512, 384). That puts its resting
    // corner at (154.5, 59), and the second board waits at y = 59 - 650 - 20 = -611.
    const double left = 512 - 715 / 2.0;
    const double top = 384 - 650 / 2.0;
    const auto& second = screen->boards()[1];
    EXPECT_EQ(second->x(), left);
    EXPECT_EQ(second->y(), top - 650 - 20);
    // The head is already sliding from the right: it started at left + 715 + 20.
    const auto& head = screen->boards()[0];
    EXPECT_EQ(head->y(), top);
    // A range is checked here because the head may have moved since it started at 889.5.
    EXPECT_GT(head->x(), left);
    EXPECT_LE(head->x(), left + 715 + 20);
}

TEST_F(Slideshow, EachBoardHoldsNinetyFramesAndAtMostThreePicturesLive)
{
    levels(4);
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    // A copy: the screen clears its list when it leaves for the credits.
    const auto boards = screen->boards();
    int maxAlive = 0;
    int holdFrames = 0;
    int arrivedAt = -1;
    int leftAt = -1;
    // The loop ends on the first frame that finds the head on its way out, or after 500 frames if
    // it never leaves; the checks after it then fail instead of the test hanging.
    for (int frame = 0; frame < 500 && leftAt < 0; ++frame) {
        host.step(1);
        maxAlive = std::max(maxAlive, livePictures(*screen));
        if (boards[0]->mode() == WinScreenLevel::DISPLAY_DELAY) {
            if (arrivedAt < 0) {
                arrivedAt = frame;
                EXPECT_EQ(boards[0]->x(), 512 - 715 / 2.0);
                EXPECT_TRUE(boards[1]->imageRequested()) << "the next picture loads during the hold";
            }
            ++holdFrames;
        }
        if (boards[0]->mode() == WinScreenLevel::OUT) {
            leftAt = frame;
            EXPECT_EQ(boards[1]->mode(), WinScreenLevel::IN) << "out and in in the same frame";
        }
    }
    ASSERT_GE(arrivedAt, 0);
    // Whole-number division gives 440 * 30 / 1000 = 13 frames at 30 a second. One is taken off
    // because frame counts from 0, so the 13th step has index 12.
    EXPECT_GE(arrivedAt, 440 * 30 / 1000 - 1) << "the slide takes 440 ms of play clock";
    // Seen after the arrival frame and the 89 that follow: the hold's 90th frame starts the way out.
    EXPECT_EQ(holdFrames, WinScreenLevel::DELAY);
    // Runs through the remaining boards, still sampling the picture count each frame, so that a
    // peak at a later changeover is caught too.
    for (int frame = 0; frame < 800; ++frame) {
        host.step(1);
        maxAlive = std::max(maxAlive, livePictures(*screen));
    }
    EXPECT_LE(maxAlive, 3);
    EXPECT_TRUE(boards[0]->isDestroyed());
    EXPECT_EQ(boards[3]->mode(), WinScreenLevel::FINAL_SCREEN);
}

TEST_F(Slideshow, AReleaseLeadsToLevelSelectOnlyAfterThreeSecondsOfPlayClock)
{
    levels(3);
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    host.click(100, 100);
    host.step(2);
    EXPECT_EQ(stateName(), "WinState");
    // At 30 frames a second these 95 frames alone come to about 3167 ms. The assertion below makes
    // sure the second click really falls after the guard.
    host.step(95); // past 3000 ms
    ASSERT_GT(Ticker::instance().elapsed(), 3000);
    host.click(100, 100);
    EXPECT_TRUE(stepUntilState("LevelSelect", 3));
    EXPECT_EQ(screen->boards().size(), 0u) << "every board is torn down with the screen";
}

TEST_F(Slideshow, TheLastBoardsFinalAnimationLeadsToTheCredits)
{
    DebugSettings::quickCompleteWinScreenAnimation = true;
    levels(3);
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    // Kept by the test once found, so that its state can still be read after the screen has
    // cleared its boards.
    std::shared_ptr<WinFinalAnimation> final;
    bool sawCutScene = false;
    for (int frame = 0; frame < 400 && stateName() == "WinState"; ++frame) {
        host.step(1);
        // The list is empty once the screen has left, and back() on an empty vector is undefined,
        // so the size is checked first.
        if (!final && !screen->boards().empty()) {
            final = screen->boards().back()->finalAnimation();
            if (final) {
                EXPECT_EQ(screen->boards().back()->levelIndex, 0);
                ASSERT_NE(final->walker(), nullptr);
                EXPECT_EQ(final->walker()->animation(), "vandalwalk");
                // The board is 11 tiles, or 715 units, wide, so the walker starts at 747.5, half a
                // tile past the edge.
                EXPECT_EQ(final->walker()->x(), 11 * 65 + 32.5) << "beyond the board's right edge";
            }
        }
        // The cut scene is a passing state, so it is looked for on each frame and remembered; by
        // the end of the loop it may be over.
        sawCutScene = sawCutScene || (final && final->state() == WinFinalAnimation::CUT__SCENE);
    }
    EXPECT_NE(final, nullptr);
    EXPECT_TRUE(sawCutScene);
    EXPECT_EQ(stateName(), "CreditsState");
}

TEST_F(Slideshow, AnEmptyStoreShowsNoBoardAndWaitsForARelease)
{
    levels(0);
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->boards().empty());
    // 120 frames are about 4 seconds, longer than the release guard. The screen must not move on
    // by itself in that time, and the click that follows is late enough to count.
    host.step(120);
    EXPECT_EQ(stateName(), "WinState");
    host.click(10, 10);
    EXPECT_TRUE(stepUntilState("LevelSelect", 3));
}

} // namespace
} // namespace zozizav
