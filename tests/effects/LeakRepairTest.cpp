/*
 * Plays cracks, gas leaks, poisoned ground, soaked water and pipe repairs together with the gas
 * flow, frame by frame. A broken pipe cracks, gas in it starts a leak, and the leak poisons the
 * tile and burns a fuse that ends the level unless a repair clears it. The helpers lay a straight
 * chain on row 4, start a repair and count gas clouds. Most expectations are exact frame counts,
 * so it matters whether an effect is added between frames or during one.
 */
#include "kit/FlowKit.hpp"

#include "constants/TerrainTypes.hpp"
#include "effects/CrackedPipeEffect.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/GasCloudDissipate.hpp"
#include "effects/GasLeak.hpp"
#include "effects/PipeRepair.hpp"
#include "effects/PoisonedTile.hpp"
#include "effects/WaterLeak.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using flowkit::Flow;
using E = EffectTypes;
using P = PipeTypes;

namespace {

// Start (0, 4) entered from the left, end (4, 4) left through its right.
LevelSave level() { return boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 4, 4); }

// Lays pieces from column 0 to toI inclusive, so toI = 2 gives a chain of three. The start tile is
// refreshed before the walk, because the chain is followed from there.
void layStraight(Flow& f, int toI)
{
    for (int i = 0; i <= toI; ++i) {
        f.lay(i, 4, P::HORIZONTAL);
    }
    f.grid->refreshStartTile();
    f.walk();
}

// Fills in the repair before adding it, since an effect starts inside addEffect. Whether the pipe
// was filling is read first, while the old pipe is still on the tile.
std::shared_ptr<PipeRepair> startRepair(Flow& f, int i, int j, const std::string& kind)
{
    auto repair = std::dynamic_pointer_cast<PipeRepair>(EffectFactory::createFromType(E::PIPE_REPAIR));
    repair->repairingWithType = kind;
    repair->wasFilling = f.tile(i, j).pipe->isFilling();
    f.tile(i, j).addEffect(repair);
    return repair;
}

int cloudsOn(const Flow& f)
{
    int clouds = 0;
    for (const auto& child : f.state->childList()) {
        // A cloud that has ended but is still listed among the children is not counted.
        clouds += int(dynamic_cast<GasCloudDissipate*>(child.get()) != nullptr && !child->isDestroyed());
    }
    return clouds;
}

} // namespace

TEST(Crack, AHiddenDefectCracksAtTheEndOfTheBuildAndLeaksWhenTheGasComes)
{
    Flow f(level(), 1000);
    layStraight(f, 0);
    Tile& broken = f.tile(1, 4);
    broken.setPipe(P::HORIZONTAL, true);
    // The defect is set while the piece is still building, so nothing shows until the build delay
    // is over.
    broken.pipe->isBroken = true;
    f.walk();
    // Stops one frame short of the delay, so that the next single frame must bring the crack.
    f.frame(Pipe::BUILD_DELAY - 1);
    EXPECT_FALSE(broken.hasEffect(E::CRACKED_PIPE));
    f.frame();
    EXPECT_TRUE(broken.hasEffect(E::CRACKED_PIPE));
    EXPECT_EQ(f.played("crack"), 1);
    EXPECT_EQ(f.played("repairPipe"), 1);
    EXPECT_EQ(f.count("say Boss howToFixPipes"), 1);
    f.frame(20); // the crack's clip ends with no gas about
    EXPECT_FALSE(broken.hasEffect(E::LEAK));

    f.flow->startCountDown();
    // frameUntil gives a positive count when the condition came true within the limit. The
    // assertion ends the test if the gas never arrives.
    ASSERT_GT(f.frameUntil([&] { return broken.hasEffect(E::LEAK); }, 500), 0);
    EXPECT_TRUE(broken.pipe->isFilling());
    EXPECT_TRUE(broken.isPoisoned());
    EXPECT_EQ(f.count("incrementFarmerThreat 1,4"), 1);
    const auto leak = std::dynamic_pointer_cast<GasLeak>(broken.getEffect(E::LEAK));
    // It never hands over: the fuse is what ends the level.
    const int frames = f.frameUntil([&] { return f.ended(); }, 400);
    EXPECT_EQ(frames, 300 - 1); // its first update came in the frame it started
    EXPECT_EQ(f.count("endGame"), 1);
    EXPECT_EQ(f.flow->tileCurrentlyFilling(), f.tilePtr(1, 4));
    // The fill never reaches the frame at which gas passes to the next tile, so the leaking tile
    // stays the one being filled until the level ends.
    EXPECT_LT(broken.pipe->fillSprite()->frame(), TileConstants::FILL_FRAME);
    // The threat was raised once when the leak began, and the whole length of the fuse adds
    // nothing to it.
    EXPECT_EQ(f.count("incrementFarmerThreat 1,4"), 1);
    EXPECT_FALSE(leak->canBuildOnTile);
}

TEST(Crack, ACrackOnAPipeWithGasLeaksAtItsLastFrameOnce)
{
    // Runs the same crack with and without a leak already in the slot. Both must end with one leak
    // and one threat, so the crack has to look at the slot before adding its own.
    for (const bool leakFirst : {false, true}) {
        SCOPED_TRACE(leakFirst ? "a leak already there" : "no leak yet");
        Flow f(level());
        layStraight(f, 2);
        Tile& tile = f.tile(1, 4);
        tile.pipe->full();
        if (leakFirst) {
            tile.addEffect(EffectFactory::createFromType(E::LEAK));
        }
        tile.pipe->isBroken = true;
        // Capturing starts after the optional first leak, so a stacking message could come only
        // from the crack.
        platform::TraceCapture trace;
        tile.addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
        f.frame(12);
        EXPECT_TRUE(tile.hasEffect(E::LEAK));
        EXPECT_FALSE(trace.contains("COMPLEX ISSUE"));
        EXPECT_EQ(f.count("incrementFarmerThreat 1,4"), 1);
    }
}

TEST(Crack, ABombCrackOnAPieceStillBuildingIsTheOnlyCrack)
{
    Flow f(level());
    Tile& tile = f.tile(2, 2);
    tile.setPipe(P::VERTICAL, true);
    tile.pipe->isBroken = true;
    // The crack is put on a broken piece before its build is over. When the delay ends the piece
    // would bring a crack of its own, and it must notice that the slot is taken: one sound and no
    // stacking message.
    tile.addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
    platform::TraceCapture trace;
    f.frame(Pipe::BUILD_DELAY);
    EXPECT_TRUE(tile.hasEffect(E::CRACKED_PIPE));
    EXPECT_EQ(f.played("crack"), 1);
    EXPECT_FALSE(trace.contains("COMPLEX ISSUE"));
}

TEST(Crack, ACrackOnAnythingButTheEightPiecesEndsAtOnce)
{
    Flow f(level());
    platform::TraceCapture trace;
    // The crack picks its clip by the type of the pipe. With none to pick it ends within
    // addEffect, so the slot is empty again before any frame has passed.
    f.tile(3, 3).addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
    EXPECT_TRUE(trace.contains("ERROR - CrackedPipeEffect: no animation for pipe type"));
    EXPECT_FALSE(f.tile(3, 3).hasEffect(E::CRACKED_PIPE));
}

TEST(Leak, TheFuseEndsTheLevelAndThePictureFollowsIt)
{
    // Gives, for each kind, the fuse in frames, the farmer threats raised and the extra sounds
    // played at the start.
    struct Case {
        std::string kind;
        int fuse;
        int threat;
        int moreSoundsAtStart;
    };
    // At 30 frames a second the fuses last 10 and 5 seconds. The open leak burns twice as fast,
    // raises no threat and plays one more sound.
    const Case cases[] = {{E::LEAK, 300, 1, 0}, {E::OPEN_PIPE_LEAK, 150, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Flow f(level());
        Tile& tile = f.tile(6, 6);
        tile.addEffect(EffectFactory::createFromType(c.kind));
        const auto leak = std::dynamic_pointer_cast<GasLeak>(tile.getEffect(c.kind));
        ASSERT_NE(leak, nullptr);
        EXPECT_EQ(f.played("gasLeak"), 1);
        EXPECT_EQ(f.played("addMorePipe"), c.moreSoundsAtStart);
        EXPECT_EQ(f.count("say Hud leakCounter"), 1);
        EXPECT_EQ(f.count("incrementFarmerThreat 6,6"), c.threat);
        EXPECT_TRUE(tile.isPoisoned());
        int highest = 0;
        int frames = 0;
        while (!f.ended() && frames < 1000) {
            f.frame();
            ++frames;
            // The highest frame is kept because the picture may move back. It has to get past 100
            // during the fuse, yet still be within 105 long after the end.
            highest = std::max(highest, leak->frame());
        }
        // The leak was added between frames, so its first update is in the first frame counted
        // here and the whole fuse is seen. In the crack test above one update had already passed,
        // which left 299.
        EXPECT_EQ(frames, c.fuse);
        EXPECT_EQ(f.count("endGame"), 1);
        // Fifty more frames after the end show that the picture does not run past its last part.
        f.frame(50);
        EXPECT_LE(leak->frame(), 105);
        EXPECT_GT(highest, 100);
        // Its end silences the counter line and one leak sound.
        leak->destroy();
        EXPECT_EQ(f.count("stopSaying leakCounter"), 1);
    }
}

TEST(Leak, PoisonTintsTheGroundTo055In11FramesAndTakesItAway)
{
    Flow f(level());
    Tile& tile = f.tile(5, 5);
    tile.addEffect(EffectFactory::createFromType(E::POISONED_TILE));
    const auto poison = std::dynamic_pointer_cast<PoisonedTile>(tile.getEffect(E::POISONED_TILE));
    // The tint grows by 0.05 a frame: 0.5 after ten frames and 0.55 after eleven, where it stays.
    f.frame(10);
    EXPECT_NEAR(poison->tintAmount(), 0.5, 1e-9);
    f.frame();
    EXPECT_NEAR(poison->tintAmount(), 0.55, 1e-9);
    f.frame(5);
    EXPECT_NEAR(poison->tintAmount(), 0.55, 1e-9);
    // The ground keeps what the tint leaves, 1 - 0.55 = 0.45.
    EXPECT_NEAR(tile.terrain->colorTransform().redMultiplier, 0.45, 1e-9);
    // A new pipe ends the tile's effects, and the end of the poison must put the ground's colour
    // back to exactly 1.
    tile.setPipe(P::HORIZONTAL);
    EXPECT_FALSE(tile.isPoisoned());
    EXPECT_DOUBLE_EQ(tile.terrain->colorTransform().redMultiplier, 1);
}

TEST(Leak, GasSoaksAPondTileByTileAndStopsAtTheShore)
{
    Flow f(level());
    const std::string water = *TerrainSets::WATER.begin();
    // A pond (3..5, 2) with (4, 1) above its middle; the leak is beside it at (2, 2).
    for (const auto& [i, j] : {std::pair{3, 2}, {4, 2}, {5, 2}, {4, 1}}) {
        f.ground(i, j, water);
    }
    f.tile(2, 2).addEffect(EffectFactory::createFromType(E::LEAK));
    // The water beside the leak is soaked at once, within addEffect. Only the steps from one water
    // tile to the next take time.
    EXPECT_TRUE(f.tile(3, 2).hasEffect(E::WATER_LEAK));
    EXPECT_FALSE(f.tile(4, 2).hasEffect(E::WATER_LEAK));
    // Ten frames are too few, and the eleventh carries the gas on to (4, 2).
    f.frame(10);
    EXPECT_FALSE(f.tile(4, 2).hasEffect(E::WATER_LEAK));
    f.frame();
    EXPECT_TRUE(f.tile(4, 2).hasEffect(E::WATER_LEAK));
    EXPECT_TRUE(f.tile(4, 2).isPoisoned());
    // A leak spread during the screen's pass takes its first update in that frame.
    f.frame(9);
    EXPECT_FALSE(f.tile(5, 2).hasEffect(E::WATER_LEAK));
    // This is frame 21 in all: eleven for the first step across the water and ten for the second.
    f.frame();
    EXPECT_TRUE(f.tile(5, 2).hasEffect(E::WATER_LEAK));
    // The gas spreads to both remaining water neighbours of (4, 2) in the same frame, upwards as
    // well as to the right.
    EXPECT_TRUE(f.tile(4, 1).hasEffect(E::WATER_LEAK));
    // Forty frames leave time for several more steps, so gas that could cross land would have
    // reached these neighbours of the pond by now.
    f.frame(40);
    for (const auto& [i, j] : {std::pair{6, 2}, {5, 1}, {3, 1}, {4, 3}, {4, 0}}) {
        EXPECT_FALSE(f.tile(i, j).hasEffect(E::WATER_LEAK)) << i << "," << j;
    }

    // An open leak on water soaks its own tile only.
    f.ground(7, 7, water);
    f.ground(8, 7, water);
    f.tile(7, 7).addEffect(EffectFactory::createFromType(E::OPEN_PIPE_LEAK));
    EXPECT_TRUE(f.tile(7, 7).hasEffect(E::WATER_LEAK));
    // The tile beside it is water too, and an ordinary leak soaks the water next to it at once.
    EXPECT_FALSE(f.tile(8, 7).hasEffect(E::WATER_LEAK));
}

TEST(Repair, ARepairUnderAnExpiredFuseSavesTheLevel)
{
    Flow f(level(), 1000);
    layStraight(f, 4);
    Tile& tile = f.tile(2, 4);
    tile.pipe->isBroken = true;
    // The pieces reach from the start at (0, 4) to the end at (4, 4), so the chain is marked
    // complete before the gas sets off.
    f.flow->updateStatusForChainComplete();
    f.flow->startCountDown();
    ASSERT_GT(f.frameUntil([&] { return tile.hasEffect(E::LEAK); }, 1000), 0);
    const auto leak = std::dynamic_pointer_cast<GasLeak>(tile.getEffect(E::LEAK));
    // Adds a crack beside the leak and its poison, so the repair has every kind of damage to
    // clear.
    tile.addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
    // 250 frames and the 60 below make 310, more than the fuse of 300. The fuse therefore runs out
    // while the repair is playing.
    f.frame(250);
    const auto repair = startRepair(f, 2, 4, P::HORIZONTAL);
    EXPECT_TRUE(repair->wasFilling);
    EXPECT_EQ(f.played("repair"), 1);
    f.frame(60); // the fuse runs out while the repair plays
    // The fuse is below zero and the level still goes on, so a running repair holds back the end
    // that the leak would bring.
    EXPECT_LT(leak->fuse(), 0);
    EXPECT_FALSE(f.ended());
    ASSERT_GT(f.frameUntil([&] { return repair->isDestroyed(); }, 100), 0);
    EXPECT_EQ(f.count("clearHudLine"), 1);
    EXPECT_TRUE(leak->isDestroyed());
    // The repair removes its own effect as well as the damage, and leaves the tile free.
    for (const std::string& kind : {E::LEAK, E::CRACKED_PIPE, E::POISONED_TILE, E::PIPE_REPAIR}) {
        EXPECT_FALSE(tile.hasEffect(kind)) << kind;
    }
    EXPECT_FALSE(tile.pipe->isBroken);
    // The pipe was filling when the repair began, so it has to be filling again afterwards, or the
    // gas would stop here.
    EXPECT_TRUE(tile.pipe->isFilling());
    EXPECT_EQ(cloudsOn(f), 1);
    // The gas goes on to the end.
    ASSERT_GT(f.frameUntil([&] { return f.ended(); }, 2000), 0);
    // The level ends by being won, and the expired fuse must not be acted on afterwards.
    EXPECT_EQ(f.count("nextLevel"), 1);
    EXPECT_EQ(f.count("endGame"), 0);
}

TEST(Repair, APipeThatNeverHeldGasIsRepairedWithoutCloudOrFill)
{
    Flow f(level());
    layStraight(f, 3);
    Tile& tile = f.tile(3, 4);
    tile.pipe->isBroken = true;
    tile.addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
    // Asks for another kind of pipe than the one laid, so the check on the type below shows that
    // the repair puts down what it was told to and not what it found.
    const auto repair = startRepair(f, 3, 4, P::HORIZONTAL_RESEVOIR);
    // The crack disappears part of the way through, while the repair itself is still playing.
    f.frame(PipeRepair::CRACK_GONE_FRAME);
    EXPECT_FALSE(tile.hasEffect(E::CRACKED_PIPE));
    EXPECT_TRUE(tile.hasEffect(E::PIPE_REPAIR));
    ASSERT_GT(f.frameUntil([&] { return repair->isDestroyed(); }, 20), 0);
    EXPECT_EQ(tile.pipe->type, P::HORIZONTAL_RESEVOIR);
    EXPECT_FALSE(tile.pipe->isFilling());
    // The new pipe is ready at once. It goes through no build delay and is not reported as built.
    EXPECT_FALSE(tile.pipe->isBuilding());
    EXPECT_EQ(cloudsOn(f), 0);
    EXPECT_EQ(f.count("pipeBuilt 3,4"), 0);
    // Columns 0 to 3 give four pieces, so the repaired tile is still linked into the chain.
    EXPECT_EQ(f.flow->getChain().size(), 4u);
}

TEST(Repair, ATileTheGasHadPassedIsShownFullWithACloud)
{
    Flow f(level(), 1000);
    // The chain stops at (3, 4), short of the end tile, so the gas can run out of it while the
    // repair plays. An end-of-round lock would stop the repair, as the next test shows.
    f.state->lockOnLevelEnd = false;
    layStraight(f, 3);
    f.flow->startCountDown();
    // Waits until the gas has filled this tile and not merely entered it, so the repair starts
    // with wasFilling false.
    ASSERT_GT(f.frameUntil([&] { return f.flow->isChainTileFull(f.tile(1, 4)); }, 1000), 0);
    Tile& tile = f.tile(1, 4);
    tile.pipe->isBroken = true;
    tile.addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
    const auto repair = startRepair(f, 1, 4, P::HORIZONTAL);
    ASSERT_GT(f.frameUntil([&] { return repair->isDestroyed(); }, 200), 0);
    // Gas that has already gone by must not flow through the tile a second time, so the new pipe
    // is shown full and not filling.
    EXPECT_TRUE(tile.pipe->isFull());
    EXPECT_EQ(cloudsOn(f), 1);
    f.frame(25); // the cloud goes by itself
    EXPECT_EQ(cloudsOn(f), 0);
}

TEST(Repair, TheEndOfTheLevelEndsARunningRepair)
{
    Flow f(level());
    layStraight(f, 2);
    Tile& tile = f.tile(1, 4);
    tile.pipe->isBroken = true;
    tile.addEffect(EffectFactory::createFromType(E::CRACKED_PIPE));
    const auto repair = startRepair(f, 1, 4, P::HORIZONTAL);
    f.frame(20);
    // Sets the lock directly instead of playing a level to its end. The repair looks at it during
    // its update, so one frame is enough.
    GameSettings::gameLockedforEndOfRound = true;
    f.frame();
    EXPECT_TRUE(repair->isDestroyed());
    EXPECT_FALSE(tile.hasEffect(E::PIPE_REPAIR));
    // A repair that is cut short changes nothing: the pipe is still broken and its crack still
    // shows, and only the repair itself is gone.
    EXPECT_TRUE(tile.pipe->isBroken);
    EXPECT_TRUE(tile.hasEffect(E::CRACKED_PIPE));
}

TEST(Repair, ARepairOnTheStartTileRefreshesItsFillBeforeTheChain)
{
    Flow f(level());
    layStraight(f, 2);
    Tile& start = f.tile(0, 4);
    start.pipe->isBroken = true;
    // The start tile has no piece before it, so its fill can't be taken from a neighbour and has
    // to be set up again when the pipe is replaced.
    const auto repair = startRepair(f, 0, 4, P::HORIZONTAL_RESEVOIR);
    ASSERT_GT(f.frameUntil([&] { return repair->isDestroyed(); }, 200), 0);
    ASSERT_NE(start.pipe->fillConfig, nullptr);
    // The level's start is entered from the left, and the replaced pipe must fill from that side
    // again.
    EXPECT_EQ(start.pipe->fillConfig->start, TileSides::LEFT);
    // All three pieces are still in the chain, which shows that it was followed again from the new
    // start pipe.
    EXPECT_EQ(f.flow->getChain().size(), 3u);
}
