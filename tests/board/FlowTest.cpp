/*
 * Runs a board frame by frame through the countdown, the filling of the pipes and the end of a
 * level, and checks what the flow controller calls up and plays. A test builds a Flow around a
 * level, lays pieces and walks the chain from the start tile; the gas is then let go by the
 * countdown, by startFlow or by a complete chain. Results are mostly read as counts of recorded
 * calls and sounds, so that something happening twice fails as surely as something that does not
 * happen. Pieces must be down before the walk, because the chain is a list taken at that moment.
 */
#include "kit/FlowKit.hpp"

#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zozizav;
using flowkit::Flow;
using P = PipeTypes;

namespace {

// Holds its kind by value, so a table can also name kinds that come from temporary strings.
struct Piece {
    int i;
    int j;
    std::string kind;
};

// Lays the pieces first, then sets the start tile's fill and walks from it. In the other order the
// chain would be taken from a board without the new pieces. An empty list still walks, which gives
// the case of an empty start tile.
void lay(Flow& f, const std::vector<Piece>& pieces)
{
    for (const Piece& piece : pieces) {
        f.lay(piece.i, piece.j, piece.kind);
    }
    f.grid->refreshStartTile();
    f.walk();
}

// The play clock in milliseconds, the same clock that countDownStartedAt is read against.
std::int64_t now() { return Ticker::instance().elapsed(); }

// Start (0, 4) entered from the left; the end (4, 4) is left through its right
// side, which faces into the board.
LevelSave straightLevel(int endI = 4) { return boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, endI, 4); }

// The end column is included, so straightTo(4) gives five pieces, columns 0 to 4 of row 4.
std::vector<Piece> straightTo(int endI, const std::string& kind = P::HORIZONTAL)
{
    std::vector<Piece> pieces;
    for (int i = 0; i <= endI; ++i) {
        pieces.push_back({i, 4, kind});
    }
    return pieces;
}

} // namespace

// Follows one countdown per delay through its four moments: no piece yet, the first placement, the
// warning at half time and the start of the flow. The clock is read around each frame, so the
// checks hold wherever the frame boundaries fall.
TEST(FlowCountdown, RunsFromTheFirstPlacementOnThePlayClock)
{
    struct Case {
        std::int32_t delay;
        const char* start;
        const char* half;
        int halfSeconds;
    };
    const Case cases[] = {{30000, "30Seconds", "15Seconds", 15},
                          {20000, "20Seconds", "10Seconds", 10},
                          {10000, "10Seconds", "5Seconds", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        // Two seconds longer than the delay at 30 frames a second: for 30000 this is 30 x 30 + 60
        // = 960 frames.
        Flow f(straightLevel(), c.delay);
        // No piece yet: the gas never comes, however long it takes.
        f.frame(c.delay / 1000 * 30 + 60);
        EXPECT_FALSE(f.flow->isCountDownStarted());
        EXPECT_FALSE(f.flow->isFlowStarted());
        EXPECT_EQ(f.played(c.start), 0);

        f.flow->startCountDown();
        const std::int64_t startedAt = f.flow->countDownStartedAt();
        EXPECT_EQ(startedAt, now());
        EXPECT_EQ(f.played(c.start), 1);
        EXPECT_EQ(f.count("say Hud flowStartCounter"), 1);
        f.frame(5);
        // Must change nothing: a second start would move the stamp and put the gas off with each
        // piece laid.
        f.flow->startCountDown(); // every later placement
        EXPECT_EQ(f.played(c.start), 1);
        EXPECT_EQ(f.flow->countDownStartedAt(), startedAt);

        std::int64_t warnedWithLeft = -1;
        std::int64_t before = now();
        while (!f.flow->isFlowStarted()) {
            // Ends the test a second after the flow was due, where the loop would otherwise run on
            // for good.
            ASSERT_LT(now(), startedAt + c.delay + 1000) << "the flow never started";
            // Keeps the clock as it was before the frame, so after the loop before and now stand
            // on either side of the moment the flow started.
            before = now();
            f.frame();
            // The time left is noted once, in the first frame after which the warning has been
            // played; -1 means it has not been heard yet.
            if (warnedWithLeft < 0 && f.played(c.half) == 1) {
                warnedWithLeft = startedAt + c.delay - now();
            }
        }
        // The warning came once, with fewer than half + 1 whole seconds left.
        EXPECT_EQ(f.played(c.half), 1);
        // For a delay of 30000 the time left must be from 15000 up to 15999 ms, so the warning may
        // not come after the half.
        EXPECT_GE(warnedWithLeft, c.halfSeconds * 1000);
        EXPECT_LT(warnedWithLeft, (c.halfSeconds + 1) * 1000);
        // The flow came in the first frame that reached start + delay.
        EXPECT_LT(before, startedAt + c.delay);
        EXPECT_GE(now(), startedAt + c.delay);
        EXPECT_EQ(f.played("flowStart"), 1);
        EXPECT_EQ(f.count("stopSaying flowStartCounter"), 1);

        // A first placement after the flow starts nothing over the flowing gas.
        f.flow->startCountDown();
        EXPECT_EQ(f.played(c.start), 1);
        EXPECT_EQ(f.count("say Hud flowStartCounter"), 1);
    }
}

TEST(FlowCountdown, StandsStillWhileThePlayIsPaused)
{
    Flow f(straightLevel(), 10000);
    f.flow->startCountDown();
    f.frame(150); // 5 s
    f.root->setPaused(true);
    f.frame(900); // 30 s of pause
    EXPECT_FALSE(f.flow->isFlowStarted());
    f.root->setPaused(false);
    const int frames = f.frameUntil([&] { return f.flow->isFlowStarted(); }, 400);
    // Five of the ten seconds had passed before the pause, so 150 frames remain. One frame either
    // way is allowed for where the clock falls between frames.
    EXPECT_NEAR(frames, 150, 1);
}

TEST(FlowCountdown, ACountdownOnlyFlowCanStartWithTheFirstPiece)
{
    // The flow started before any piece (the editor, a complete level): a placement starts no countdown.
    Flow f(straightLevel());
    f.flow->startFlow();
    f.flow->startCountDown();
    EXPECT_FALSE(f.flow->isCountDownStarted());
    EXPECT_EQ(f.count("say Hud flowStartCounter"), 0);
}

TEST(FlowStart, TheBuildThatCompletesTheChainLetsTheGasGoWhenItEnds)
{
    Flow f(straightLevel());
    auto pieces = straightTo(4);
    // Drops the piece on the end tile, (4, 4), which is laid below as a piece still being built.
    pieces.pop_back();
    lay(f, pieces);
    f.flow->startCountDown();
    f.tile(4, 4).setPipe(P::HORIZONTAL, true);
    // The new piece is walked into the chain while it is building, so completeness now waits on
    // the build alone and nothing walks the board again before the flow starts.
    f.walk();
    EXPECT_FALSE(f.flow->isChainComplete());
    // Stops one frame short of the end of the build, so the single frame after it has to finish
    // the piece, find the chain complete and start the gas. The countdown is still far from its
    // end and cannot be the cause.
    f.frame(Pipe::BUILD_DELAY - 1);
    EXPECT_FALSE(f.flow->isFlowStarted());
    f.frame();
    EXPECT_TRUE(f.flow->isChainComplete());
    EXPECT_TRUE(f.flow->isFlowStarted());
}

TEST(FlowStart, AChainCompleteAtLoadIsSeenAtOnce)
{
    // The pieces are part of the saved level, indexed by column and then row, so no placement
    // happens and no countdown is running when the flow starts.
    LevelSave level = straightLevel(2);
    for (int i = 0; i <= 2; ++i) {
        level.pipeTypes[std::size_t(i)][4] = P::HORIZONTAL;
    }
    Flow f(level);
    f.grid->refreshStartTile();
    f.walk();
    EXPECT_TRUE(f.flow->isChainComplete());
    // The chain is already complete after the walk, but the gas is let go by the next frame.
    f.frame();
    EXPECT_TRUE(f.flow->isFlowStarted());
}

TEST(FillSpeed, EachPipeHandsOverExactlyOnce)
{
    // The end tile's hand-over is the one call up that shows each hand-over; a
    // bomb off the pipeline's path keeps the chain incomplete, so nothing runs fast.
    struct Case {
        const char* name;
        std::string piece;
        double multiplier;
    };
    const Case cases[] = {
        {"straight at 0.4", P::HORIZONTAL, 0.4},
        {"reservoir at 0.4 (0.22 a frame)", P::HORIZONTAL_RESEVOIR, 0.4},
        {"straight at 0.22", P::HORIZONTAL, 0.22},
        {"straight at 12", P::HORIZONTAL, 12},
        {"straight at 100", P::HORIZONTAL, 100},
        {"before the level set a speed", P::HORIZONTAL, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f(straightLevel(1), 30000, c.multiplier);
        // Lets play go on after the win, so a second hand-over from the end pipe would still be
        // counted.
        f.state->lockOnLevelEnd = false;
        lay(f, {{0, 4, c.piece}, {1, 4, c.piece}});
        f.tile(0, 4).addEffect(std::make_shared<boardkit::ProbeEffect>(EffectTypes::TIME_BOMB_FOR_FAILURE));
        // Stands before startFlow so that it is listening when the speed is first needed; the case
        // without a speed must leave a trace of the default being used.
        platform::TraceCapture trace;
        f.flow->startFlow();
        const int frames = f.frameUntil([&] { return f.count("nextLevel") > 0; }, 2000);
        ASSERT_GT(frames, 0);
        // One hand-over has been seen by now; these 600 frames give a repeated one time to show up
        // in the count.
        f.frame(600); // the gas rests in the end pipe, which is filled again every frame
        EXPECT_EQ(f.count("nextLevel"), 1);
        EXPECT_EQ(f.count("endGame"), 0);
        // NaN does not equal anything, itself included, so the case is picked out with isnan and
        // not by comparison.
        if (std::isnan(c.multiplier)) {
            EXPECT_TRUE(trace.contains("default speed"));
        }
    }
}

// Pins the exact pace of a straight piece at 0.4, counted in frames from startFlow until the next
// tile becomes the one being filled. A change to the step, the clip length or the hand-over point
// shows here even if the gas still arrives.
TEST(FillSpeed, AStraightPieceAtLevelOneSpeedHandsOverAfter153Updates)
{
    Flow f(straightLevel(1), 30000, 0.4);
    lay(f, {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}});
    f.tile(0, 4).addEffect(std::make_shared<boardkit::ProbeEffect>(EffectTypes::TIME_BOMB_FOR_FAILURE));
    f.flow->startFlow();
    const int frames = f.frameUntil([&] { return f.flow->tileCurrentlyFilling() == f.tilePtr(1, 4); }, 400);
    EXPECT_EQ(frames, 153);
}

// Lets the countdown run out over five layouts and checks which ending is called, where the open
// leak is and whether the farmer hears of it. The leak is on the tile the gas would enter, not the
// one it leaves: a bend down on the end tile (2, 4) puts it at (2, 5). An empty start tile leaks
// on itself, with no word to the farmer. An openLeakI of -1 marks a case that expects no leak.
TEST(FlowOutcome, WhereTheGasLeavesThePipelineDecidesTheLevel)
{
    struct Case {
        const char* name;
        LevelSave level;
        std::vector<Piece> pieces;
        const char* outcome;
        int openLeakI;
        int openLeakJ;
        bool farmerTold;
    };
    const Case cases[] = {
        {"off the board", boardkit::emptyLevel(P::START_RIGHT, 0, 0, P::END_LEFT, 5, 5),
         {{0, 0, P::HORIZONTAL}, {1, 0, P::BEND_LEFT_UP}}, "endGame", -1, -1, false},
        {"through the end's exit, which faces into the board", straightLevel(3), straightTo(3), "nextLevel", -1,
         -1, false},
        {"into a neighbour turned the wrong way", straightLevel(),
         {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}, {2, 4, P::VERTICAL}}, "endGame", 2, 4, true},
        {"from an empty start tile", straightLevel(), {}, "endGame", 0, 4, false},
        {"through the end another way than its exit", straightLevel(2),
         {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}, {2, 4, P::BEND_DOWN_LEFT}}, "endGame", 2, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f(c.level, 1000);
        lay(f, c.pieces);
        f.flow->startCountDown();
        bool sawCurrentNone = false;
        const int frames = f.frameUntil(
            [&] {
                // Remembers whether any frame had the flow running with no tile filling, which may
                // be over by the time the level has ended. The flow must have started, so that the
                // countdown does not count as such a moment.
                sawCurrentNone = sawCurrentNone || (f.flow->isFlowStarted() && !f.flow->tileCurrentlyFilling());
                return f.ended();
            },
            3000);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(f.count(c.outcome), 1);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address. The other ending must not have been called.
        EXPECT_EQ(f.count(c.outcome == std::string("endGame") ? "nextLevel" : "endGame"), 0);
        if (c.openLeakI >= 0) {
            EXPECT_TRUE(f.tile(c.openLeakI, c.openLeakJ).hasEffect(EffectTypes::OPEN_PIPE_LEAK));
        }
        // The threat must name the leaking tile by column and row, as in "2,4" for the neighbour
        // turned the wrong way.
        const std::string leakAt = std::to_string(c.openLeakI) + "," + std::to_string(c.openLeakJ);
        EXPECT_EQ(f.count("say Farmer openPipeLeak"), c.farmerTold ? 1 : 0);
        EXPECT_EQ(f.count("incrementFarmerThreat " + leakAt), c.farmerTold ? 1 : 0);
        if (std::string(c.name) == "off the board") {
            EXPECT_TRUE(sawCurrentNone);
        }
    }
}

// The second bend turns the gas up out of row 0. The first wait ends when that bend begins to fill
// and the second when no tile is filling; no frame is run after that, so the ending must already
// have been called in the same one.
TEST(FlowOutcome, OffTheBoardLosesInTheFrameOfTheLastHandOver)
{
    Flow f(boardkit::emptyLevel(P::START_RIGHT, 0, 0, P::END_LEFT, 5, 5), 1000);
    lay(f, {{0, 0, P::HORIZONTAL}, {1, 0, P::BEND_LEFT_UP}});
    f.flow->startFlow();
    EXPECT_GT(f.frameUntil([&] { return f.flow->tileCurrentlyFilling() == f.tilePtr(1, 0); }, 1000), 0);
    EXPECT_GT(f.frameUntil([&] { return !f.flow->tileCurrentlyFilling(); }, 1000), 0);
    EXPECT_EQ(f.count("endGame"), 1);
}

TEST(FlowOutcome, GasComingRoundIntoTheStartTileEndsTheLevel)
{
    // A ring from the start (2, 2) back into it through its entry side.
    Flow f(boardkit::emptyLevel(P::START_RIGHT, 2, 2, P::END_LEFT, 8, 8), 1000);
    lay(f, {{2, 2, P::HORIZONTAL},
            {3, 2, P::BEND_DOWN_LEFT},
            {3, 3, P::BEND_LEFT_UP},
            {2, 3, P::HORIZONTAL},
            {1, 3, P::BEND_UP_RIGHT},
            {1, 2, P::BEND_RIGHT_DOWN}});
    // The chain stops before it would list the start a second time: six pieces for a ring of six,
    // though the gas itself still flows on from (1, 2) into (2, 2).
    ASSERT_EQ(f.flow->getChain().size(), 6u);
    f.flow->startFlow();
    ASSERT_GT(f.frameUntil([&] { return f.ended(); }, 3000), 0);
    EXPECT_EQ(f.count("endGame"), 1);
    EXPECT_EQ(f.count("nextLevel"), 0);
}

TEST(QuickCompleteBonus, EachFillOfACompleteChainEarnsItOnceAndTheWinEndsTheCount)
{
    for (const bool locking : {true, false}) {
        SCOPED_TRACE(locking ? "the win locks the level" : "nothing locks it");
        Flow f(straightLevel(4));
        f.state->lockOnLevelEnd = locking;
        lay(f, straightTo(4));
        ASSERT_TRUE(f.flow->isChainComplete());
        std::vector<std::pair<int, int>> totals; // bonus, bonus sounds so far
        auto session = SessionInfo::instance();
        int bonusAtWin = -1;
        for (int frame = 0; frame < 300; ++frame) {
            // Comparing the bonus across a single frame records each change once. Two bonuses
            // earned in one frame would appear as one jump of 100 and fail the list below.
            const int before = session->quickCompleteBonus;
            f.frame();
            if (session->quickCompleteBonus != before) {
                totals.emplace_back(session->quickCompleteBonus, f.played("quickCompleteBonus"));
            }
            // Taken in the first frame with the win recorded, so it is the total at the win and
            // not one that grew afterwards.
            if (bonusAtWin < 0 && f.count("nextLevel") == 1) {
                bonusAtWin = session->quickCompleteBonus;
            }
        }
        EXPECT_EQ(f.count("nextLevel"), 1);
        // The four pipes before the end earn it before the win scores the level; without
        // the lock the end pipe's own would come in the step of the win.
        EXPECT_EQ(bonusAtWin, locking ? 200 : 250);
        // Five pipes are worth 50 each, 250 if the end pipe's is counted. The second number is the
        // tally of bonus sounds when the total changed: it rises at 100 and 200 and not at 50, 150
        // or 250, so every second bonus is heard.
        const std::vector<std::pair<int, int>> expected =
            locking ? std::vector<std::pair<int, int>>{{50, 0}, {100, 1}, {150, 1}, {200, 2}}
                    : std::vector<std::pair<int, int>>{{50, 0}, {100, 1}, {150, 1}, {200, 2}, {250, 2}};
        EXPECT_EQ(totals, expected);
        EXPECT_EQ(f.count("say Boss quickCompleteBonus"), 1);
    }
}

// A build is asked for with the empty kind and with an unknown one. Neither may begin, show a
// build clip or report itself built, even after more frames than a real build takes.
TEST(PipeBuild, OnlyCataloguePiecesBuild)
{
    for (const std::string& kind : {P::NONE, std::string("noSuchPiece")}) {
        SCOPED_TRACE(kind);
        Flow f;
        Tile& tile = f.tile(5, 5);
        tile.setPipe(kind, true);
        EXPECT_FALSE(tile.pipe->isBuilding());
        EXPECT_EQ(tile.pipe->buildClip(), nullptr);
        f.frame(Pipe::BUILD_DELAY + 5);
        EXPECT_EQ(f.count("pipeBuilt 5,5"), 0);
    }
}

TEST(PipeFill, AShortOrMissingFillHandsOverWhereItEnds)
{
    // 40 frames stands for a clip that is too short, 0 for an asset class with no clip added under
    // it. The gas must reach the next tile in both cases and not wait for a frame that does not
    // exist.
    for (const int frames : {40, 0}) {
        SCOPED_TRACE(frames);
        Flow f(straightLevel(1), 1000, 0.4);
        f.state->lockOnLevelEnd = false;
        lay(f, {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}});
        Pipe& start = *f.tile(0, 4).pipe;
        ASSERT_NE(start.fillConfig, nullptr);
        // The start pipe's fill drawn by a clip of that length, or by none at all.
        auto odd = std::make_shared<FillDefinition>(*start.fillConfig);
        // Changed on a copy, so the definition the start pipe already points to keeps its own
        // clip.
        odd->assetClass = "oddFill";
        if (frames > 0) {
            flowkit::addClip(odd->assetClass, frames);
        }
        FillCollection::addDefinition(start.fillType, odd);
        // The pipe was given its fill during lay, before the odd definition was added, so the same
        // type is set again to bring the new one in before the gas starts.
        start.setFillType(start.fillType);
        f.flow->startFlow();
        EXPECT_GT(f.frameUntil([&] { return f.flow->tileCurrentlyFilling() == f.tilePtr(1, 4); }, 400), 0);
    }
}
