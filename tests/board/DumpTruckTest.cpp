/*
 * Checks a truck that takes discarded pieces, charges for a full load, then drives out to x 900
 * and comes back empty to x 675. The Truck fixture prepares the clock, the session record and the
 * parked truck; the tests then feed it through dumpPiece or let time run through play. Nothing
 * moves the truck but its own update, so the fixture calls that after each frame of the board. The
 * session record is shared state, which is why the fixture writes the budget and the previous
 * level's flag before it first asks for the truck.
 */
#include "kit/BoardKit.hpp"

#include "platform/display/Shape.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;

namespace {

/// A parked truck at (675, 22.5) on the board screen, 40 frames a second (25 ms a frame).
struct Truck {
    // Declared before the truck, so the board is built first and outlives this struct's hold on
    // the truck.
    Board board;
    std::shared_ptr<DumpTruck> truck;

    // With previousLevelHadTruck false the truck begins full at the far end. With parkedByHand
    // false its startX and startY are left for the truck itself to take from its position.
    explicit Truck(bool previousLevelHadTruck = true, bool parkedByHand = true)
    {
        board.host.stage().setFrameRate(40);
        (void)Ticker::instance(); // the play clock runs before the level, as in the game
        board.host.step(2);
        boardkit::addAnimation("dumpTruck", 8, 100, 50);
        SessionInfo::instance()->dumpTruckWasEnabledOnPreviousLevel = previousLevelHadTruck;
        SessionInfo::instance()->budget = 1000;
        truck = DumpTruck::instance();
        truck->setEnabled(true);
        truck->setPosition(675, 22.5);
        if (parkedByHand) {
            truck->startX = 675;
            truck->startY = 22;
        }
        board.state->addChild(truck);
        truck->update();
    }
    /// `ms` of play, the truck updated each frame.
    void play(int ms)
    {
        // Whole frames only: 3750 ms gives 150 frames, and a remainder under 25 ms is dropped.
        for (int frame = 0; frame < ms / 25; ++frame) {
            board.host.step(1);
            truck->update();
        }
    }
};

} // namespace

TEST(DumpTruck, EachPieceAddsABarAndTheSeventhCostsFifty)
{
    Truck t;
    for (int piece = 1; piece <= DumpTruck::CAPACITY; ++piece) {
        SCOPED_TRACE(piece);
        t.board.sounds->played.clear();
        t.board.state->calls.clear();
        t.truck->dumpPiece(PipeTypes::VERTICAL);
        t.truck->update();
        EXPECT_EQ(t.truck->dumpCount(), piece);
        EXPECT_EQ(t.board.sounds->played, std::vector<std::string>{"dumpPipe"});
        const bool full = piece == DumpTruck::CAPACITY;
        EXPECT_EQ(t.truck->isFull(), full);
        EXPECT_EQ(SessionInfo::instance()->budget, full ? 950 : 1000);
        EXPECT_EQ(t.board.state->calls, full ? std::vector<std::string>{"say Boss dumpCost"} : std::vector<std::string>{});
        // One bar per piece, the last one ending 6.5 + 8k + 7.5 across.
        const auto bars = t.truck->fillBars()->graphics().bounds();
        EXPECT_DOUBLE_EQ(bars.x, 6.5);
        // Bars are 7.5 wide and begin 8 apart, so three pieces span 8 x 2 + 7.5 = 23.5 and a full
        // load of seven 55.5.
        EXPECT_DOUBLE_EQ(bars.width, 8 * (piece - 1) + 7.5);
        EXPECT_DOUBLE_EQ(bars.height, 17);
    }
    // A full truck takes nothing more.
    t.board.sounds->played.clear();
    // The refusal has to be silent too: the count stays at seven and no dump sound is played.
    t.truck->dumpPiece(PipeTypes::VERTICAL);
    EXPECT_EQ(t.truck->dumpCount(), DumpTruck::CAPACITY);
    EXPECT_TRUE(t.board.sounds->played.empty());
}

TEST(DumpTruck, AFullTruckDrivesOutAndBackOverItsTrip)
{
    Truck t;
    while (!t.truck->isFull()) {
        t.truck->dumpPiece(PipeTypes::VERTICAL);
    }
    t.truck->update();
    struct Stop {
        int atMs;
        double x;
        int load;
    };
    // The trip takes 15000 ms, half of it out and half back, so at a quarter and at three quarters
    // the truck is at 787.5. The load stays on until the truck is home.
    const Stop stops[] = {
        {3750, 675 + (900 - 675) * 0.5, 7},
        {7500, 900, 7},
        {11250, 675 + (900 - 675) * 0.5, 7},
        {15000, 675, 0},
    };
    int now = 0;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.atMs);
        // Stops are given from the start of the trip, so only the time since the last one is
        // played.
        t.play(stop.atMs - now);
        now = stop.atMs;
        EXPECT_DOUBLE_EQ(t.truck->x(), stop.x);
        EXPECT_EQ(t.truck->dumpCount(), stop.load);
        EXPECT_DOUBLE_EQ(t.truck->y(), 22.5);
    }
    EXPECT_EQ(t.truck->timeSpent(), 0);
}

TEST(DumpTruck, APauseStopsTheTrip)
{
    Truck t;
    while (!t.truck->isFull()) {
        t.truck->dumpPiece(PipeTypes::VERTICAL);
    }
    t.truck->update();
    t.play(3750);
    const double x = t.truck->x();
    t.board.root->setPaused(true);
    // The truck is still updated in these 200 frames, so standing still shows that the trip
    // follows the paused play clock and not the number of updates.
    t.play(5000);
    EXPECT_DOUBLE_EQ(t.truck->x(), x);
    t.board.root->setPaused(false);
    // 3750 ms before the pause and 3750 after make the 7500 of the way out.
    t.play(3750);
    EXPECT_DOUBLE_EQ(t.truck->x(), 900);
}

TEST(DumpTruck, AFreshGameRecordStartsItFullAtTheFarEnd)
{
    Truck t(false, false); // it parks where it was put
    EXPECT_EQ(t.truck->startX, 675);
    EXPECT_EQ(t.truck->startY, 22);
    EXPECT_TRUE(t.truck->isFull());
    EXPECT_DOUBLE_EQ(t.truck->x(), 900);
    // It starts at the turning point, so only the way back, half a trip, is left before it is
    // empty.
    t.play(7500);
    EXPECT_DOUBLE_EQ(t.truck->x(), 675);
    EXPECT_EQ(t.truck->dumpCount(), 0);
}

TEST(DumpTruck, ItsWindowIsMadeOnceAndNeverDrawn)
{
    Truck t;
    const auto window = t.truck->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(t.truck->mask(), window);
    EXPECT_TRUE(window->isMask());
    // Taking the truck off and putting it back must reuse the window; a second one would show as a
    // different pointer.
    t.board.state->removeChild(t.truck.get());
    t.board.state->addChild(t.truck);
    EXPECT_EQ(t.truck->window(), window);
    int windows = 0;
    for (int k = 0; k < t.board.state->numChildren(); ++k) {
        // The window is a child of the state beside the truck, and must be there exactly once
        // after the second addChild.
        windows += int(t.board.state->getChildAt(k) == window);
    }
    EXPECT_EQ(windows, 1);
    const auto bounds = window->graphics().bounds();
    EXPECT_DOUBLE_EQ(bounds.x, 609);
    EXPECT_DOUBLE_EQ(bounds.width, 263);
}
