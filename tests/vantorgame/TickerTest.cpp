/*
 * Checks that the Ticker counts time while the game runs and leaves out time spent paused or away.
 * A headless host supplies the steps and the clock. The Ticker is one shared instance that keeps
 * its count between tests, so each test makes its host and then resets it.
 */
#include "StateTestKit.hpp"
#include "platform/events/Keyboard.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using platform::WindowInput;

TEST(Ticker, CountsOnlyUnpausedTime)
{
    statekit::Game game;
    Ticker& ticker = Ticker::instance();
    ticker.reset();
    EXPECT_EQ(ticker.elapsed(), 0);
    // Thirty steps make 1000 ms, so one step is a thirtieth of a second.
    game.host.step(30);
    EXPECT_EQ(ticker.elapsed(), 1000);

    game.root->setPaused(true);
    game.host.step(30);
    EXPECT_EQ(ticker.elapsed(), 1000);
    // Counting restarts at the moment of the unpause, not at the last frame before it.
    game.host.clock().advance(500);
    game.root->setPaused(false);
    // Counting from the last frame would already show 1500 here.
    EXPECT_EQ(ticker.elapsed(), 1000);
    game.host.step(30);
    EXPECT_EQ(ticker.elapsed(), 2000);

    ticker.reset();
    EXPECT_EQ(ticker.elapsed(), 0);
    game.host.step(3);
    EXPECT_EQ(ticker.elapsed(), 100);
}

TEST(Ticker, TimeAwayWithNoFramesNeverCounts)
{
    enum class Away { WindowFocus, DeviceKey };
    // Each way of leaving has its own way back: focus returns, or a pointer press follows the key.
    for (Away away : {Away::WindowFocus, Away::DeviceKey}) {
        SCOPED_TRACE(int(away));
        statekit::Game game;
        Ticker& ticker = Ticker::instance();
        ticker.reset();
        game.host.step(30);
        ASSERT_EQ(ticker.elapsed(), 1000);

        if (away == Away::WindowFocus) {
            game.host.windowChange(WindowInput::Change::FocusLost);
        } else {
            game.host.keyDown(platform::Keyboard::MENU);
        }
        game.host.step(1); // the frame that takes the deactivation runs paused
        game.host.step(30 * 60 * 5); // five minutes without a frame
        // A frame rate of 0 confirms that the 9000 steps above passed without frames.
        ASSERT_EQ(game.host.stage().frameRate(), 0);
        EXPECT_EQ(ticker.elapsed(), 1000);

        if (away == Away::WindowFocus) {
            game.host.windowChange(WindowInput::Change::FocusGained);
        } else {
            game.host.pointerDown(10, 10);
        }
        game.host.step(1); // delivers the activation; no frame yet
        EXPECT_EQ(ticker.elapsed(), 1000);
        game.host.step(30);
        EXPECT_EQ(ticker.elapsed(), 2000);
    }
}

TEST(Ticker, CountsWithoutARoot)
{
    platform::HeadlessHost host;
    Ticker& ticker = Ticker::instance();
    ticker.reset();
    host.step(15);
    EXPECT_EQ(ticker.elapsed(), 500);
}
