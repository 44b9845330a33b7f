/*
 * Plays bomber sabotages and pipeline explosions frame by frame and checks bombs, pipes, walks and
 * instance counts. A Sabotage board loads short clips, lays a straight chain and readies path
 * finding and flow; send() then drops a bomber at its target and host.step() advances time. The
 * step counts in the tests are worked out from the clip lengths in addSabotageClips, so changing a
 * length there means working them out again. Results are read from the tiles and from the calls
 * and sounds that the board records.
 */
#include "kit/BoardKit.hpp"

#include "actors/Bomber.hpp"
#include "actors/CrackBomber.hpp"
#include "actors/FailedBomber.hpp"
#include "animations/BomberAnimations.hpp"
#include "board/PathFinder.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/PipelineExplosion.hpp"
#include "effects/TimeBomb.hpp"
#include "effects/TimeBombForCrack.hpp"
#include "settings/GameConstants.hpp"
#include "ui/PipeText.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;

namespace {

// The clips of the bombers and their bombs, short, so that a whole sabotage fits in a test.
void addSabotageClips()
{
    // Thirty frames, numbered 0 to 29, which is the range the digit table below covers.
    boardkit::addAnimation(TimeBomb::BOMB, 30);
    boardkit::addAnimation(BomberAnimations::WALK, 12, 40, 42);
    boardkit::addAnimation(BomberAnimations::SET_BOMB, 12, 40, 42);
    boardkit::addAnimation(BomberAnimations::BOMB_FAILED, 12, 40, 42);
    boardkit::addAnimation(BomberAnimations::WALK_FAILED_BOMBER, 12, 40, 42);
    boardkit::addAnimation(TimeBombForCrack::EXPLOSION, 20, 100, 100);
    boardkit::addAnimation("failedExplosion", 24, 80, 80);
    boardkit::addAnimation(PipelineExplosion::ANIMATION, 30, 130, 130);
}

/// A board with a straight chain along row 4 from the start at (0, 4) to column `last`
/// (10 reaches the end tile).
struct Sabotage : Board {
    explicit Sabotage(int last = 6, const LevelSave& level = boardkit::emptyLevel())
    {
        addSabotageClips();
        load(level);
        for (int i = 0; i <= last; ++i) {
            lay(i, 4, P::HORIZONTAL);
        }
        // The grid already carries the whole chain when these three run; with last = 6 that is
        // seven pieces, (0, 4) to (6, 4).
        grid->refreshStartTile();
        PathFinder::instance()->init(*grid);
        FlowController::instance()->init(grid);
    }

    template <class Kind>
    std::shared_ptr<Kind> send(int i, int j)
    {
        auto bomber = std::make_shared<Kind>();
        bomber->target = tilePtr(i, j);
        const Tile& aim = tile(i, j);
        // One unit above the tile's centre, where the one-point path ends, so the bomber arrives
        // within a step or two and the tests need not count a long walk. Target, position and path
        // are all set before it joins the display.
        bomber->setPosition(aim.centerX(), aim.centerY() - 1);
        bomber->setPath({{aim.centerX(), aim.centerY()}});
        state->addChild(bomber);
        return bomber;
    }
};

TEST(TimeBomb, TheDigitCountsDownFiveToZeroInItsColours)
{
    struct Row {
        int firstFrame;
        int lastFrame;
        int digit;
        std::uint32_t colour;
    };
    // The spans match 5 * (29 - frame) / 29 rounded to the nearest whole number: frame 2 gives
    // 4.66 and shows 5, frame 3 gives 4.48 and shows 4. Rounding is also why the first and last
    // spans are only three frames long.
    const Row rows[] = {{0, 2, 5, 0x339966}, {3, 8, 4, 0x99CC33}, {9, 14, 3, 0xFFCC00},
                        {15, 20, 2, 0xFF6600}, {21, 26, 1, 0xFF3300}, {27, 29, 0, 0xFF3300}};
    for (const Row& row : rows) {
        for (int frame = row.firstFrame; frame <= row.lastFrame; ++frame) {
            EXPECT_EQ(TimeBomb::digitFor(frame, 29), row.digit) << "frame " << frame;
        }
        // Digit 5 reads entry 4 and digit 1 reads entry 0. Digit 0 would give -1, so it is held at
        // entry 0 and shares the colour of 1.
        EXPECT_EQ(GameConstants::COUNTDOWN_COLOURS[std::size_t(std::max(0, row.digit - 1))], row.colour);
    }
    EXPECT_EQ(TimeBomb::digitFor(0, 0), 0) << "a one-frame clip";

    Sabotage board;
    auto bomb = EffectFactory::createFromType(EffectTypes::TIME_BOMB_FOR_FAILURE);
    board.tile(3, 4).addEffect(bomb);
    auto timed = std::dynamic_pointer_cast<TimeBomb>(bomb);
    ASSERT_NE(timed, nullptr);
    // One step keeps the clip within frames 0 to 2, the span of digit 5.
    board.host.step(1);
    EXPECT_EQ(timed->countdown()->text(), "5");
    EXPECT_EQ(timed->countdown()->color(), 0x339966u);
    EXPECT_TRUE(board.tile(3, 4).canBuildOnTile()) << "a bomb does not stop building";
}

TEST(Bomber, APipelineBomberStaysUntilItsBombIsDefusedThenWalksOffAndTheChainIsRecomputed)
{
    Sabotage board;
    auto bomber = board.send<Bomber>(6, 4);
    // The count is static, so 1 also shows that no earlier test left a bomber behind.
    EXPECT_EQ(Bomber::instances, 1);
    board.host.step(2);
    ASSERT_NE(bomber->bomb(), nullptr);
    EXPECT_EQ(bomber->animation(), BomberAnimations::SET_BOMB);
    EXPECT_TRUE(board.tile(6, 4).hasEffect(EffectTypes::TIME_BOMB_FOR_EXPLOSION));
    // 22 steps in all: past the 12 frames of the bomb-setting clip but short of the bomb's 30, so
    // only the live bomb can be holding the bomber.
    board.host.step(20);
    EXPECT_FALSE(bomber->isLeaving()) << "its bomb still counts";

    board.lay(6, 4, P::HORIZONTAL); // the player lays a new piece over the bomb
    EXPECT_TRUE(bomber->bomb()->isDestroyed());
    // Twelve steps cover one full round of the bomb-setting clip, wherever in it the bomber stood
    // when the bomb went.
    board.host.step(12);
    EXPECT_TRUE(bomber->isLeaving());
    EXPECT_EQ(bomber->animation(), BomberAnimations::WALK);
    board.host.step(200);
    EXPECT_TRUE(bomber->isDestroyed());
    EXPECT_EQ(Bomber::instances, 0);
    EXPECT_TRUE(board.state->calls.empty()) << "a defused bomb ends nothing";
}

TEST(Bomber, TheExplosionBombEndsTheLevelFromItsTile)
{
    Sabotage board;
    board.send<Bomber>(6, 4);
    // Enough for the arrival and all 30 frames of the bomb. Comparing the whole list also proves
    // that nothing else was called.
    board.host.step(40);
    EXPECT_EQ(board.state->calls, (std::vector<std::string>{"endGameFromExplosion 6,4"}));
    EXPECT_FALSE(board.tile(6, 4).hasEffect(EffectTypes::TIME_BOMB_FOR_EXPLOSION));
}

TEST(Bomber, ACrackBombBreaksThePipeAndItsBomberLeavesAtTheBlast)
{
    Sabotage board;
    auto bomber = board.send<CrackBomber>(3, 4);
    // One step more than the bomb's 30 frames, which lands in the blast: the tile is already
    // closed to building. The broken pipe is checked 32 steps later, when the 20-frame explosion
    // clip has had time to finish.
    board.host.step(31);
    auto bomb = std::dynamic_pointer_cast<TimeBombForCrack>(bomber->bomb());
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->hasBombExploded());
    EXPECT_FALSE(board.tile(3, 4).canBuildOnTile());
    EXPECT_EQ(board.sounds->played.back(), "bombExplode");
    board.host.step(12);
    EXPECT_TRUE(bomber->isLeaving());
    board.host.step(20);
    EXPECT_TRUE(board.tile(3, 4).pipe->isBroken);
    EXPECT_FALSE(board.tile(3, 4).hasEffect(EffectTypes::TIME_BOMB_FOR_CRACK));
}

TEST(Bomber, AFailedBomberWatchesItsBombFizzleThenSlinksOff)
{
    Sabotage board;
    auto bomber = board.send<FailedBomber>(3, 4);
    EXPECT_EQ(FailedBomber::instances, 1);
    // The first 31 steps run the bomb out, as in the crack test, and 12 more let a round of the
    // bomb-setting clip finish. The next 12 do the same for the failure clip.
    board.host.step(31 + 12);
    EXPECT_EQ(bomber->animation(), BomberAnimations::BOMB_FAILED);
    board.host.step(12);
    EXPECT_EQ(bomber->animation(), BomberAnimations::WALK_FAILED_BOMBER);
    EXPECT_TRUE(bomber->isLeaving());
    board.host.step(200);
    EXPECT_TRUE(bomber->isDestroyed());
    EXPECT_FALSE(board.tile(3, 4).pipe->isBroken);
    EXPECT_EQ(FailedBomber::instances, 0);
}

TEST(Bomber, WhileABomberLivesTheChainIsNotComplete)
{
    // The end at (10, 4) lets the gas out on its right.
    Sabotage board(10, boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 10, 4));
    auto flow = FlowController::instance();
    flow->setChain(board.grid->getChain());
    flow->updateStatusForChainComplete();
    // The full row must count as complete first, so that the false result below can only come from
    // the bomber.
    ASSERT_TRUE(flow->isChainComplete());
    auto bomber = board.send<CrackBomber>(5, 4);
    flow->updateStatusForChainComplete();
    EXPECT_FALSE(flow->isChainComplete());
}

TEST(PipelineExplosion, ExplodesAfterItsDelayTakesThePipeAtSixtyPercentAndEdgeTilesAreMasked)
{
    Sabotage board(10);
    std::vector<std::shared_ptr<PipelineExplosion>> explosions;
    const int count = 11;
    for (int i = 0; i < count; ++i) {
        auto explosion = std::make_shared<PipelineExplosion>();
        // The delay grows away from the end tile: none at column 10, one unit at column 9, ten
        // units at column 0, so the blasts run back towards the start. It is set before addEffect
        // because a delay of 0 goes off on being added, without waiting for a step.
        explosion->delay = GameConstants::DELAY_FOR_EXPLOSIONS * (count - 1 - i);
        board.tile(i, 4).addEffect(explosion);
        explosions.push_back(explosion);
    }
    EXPECT_EQ(PipelineExplosion::instances, count);
    EXPECT_TRUE(explosions[10]->hasExploded()) << "delay 0 goes at once";
    EXPECT_NE(explosions[10]->mask(), nullptr) << "the end tile lies on the edge";
    EXPECT_EQ(explosions[5]->mask(), nullptr);
    // Column 9 waits ten updates: still quiet after nine, exploded on the tenth.
    for (int update = 1; update <= 9; ++update) {
        board.host.step(1);
        EXPECT_FALSE(explosions[9]->hasExploded()) << update;
    }
    board.host.step(1);
    EXPECT_TRUE(explosions[9]->hasExploded());
    // Column 10 has been playing since before the first step, so 10 + 6 steps bring it to frame 16
    // with the pipe still there, and the next step reaches frame 17, where it goes.
    board.host.step(6);
    EXPECT_NE(board.tile(10, 4).pipe->type, P::NONE);
    board.host.step(1);
    EXPECT_EQ(board.tile(10, 4).pipe->type, P::NONE) << "taken away at 60 % of the clip (frame 17 of 29)";
    EXPECT_FALSE(explosions[10]->isDestroyed()) << "it plays on to its own last frame";
    // 17 steps are done and 120 more make 137. Column 0 starts last, at step 100, and its 30
    // frames are over by about step 130.
    board.host.step(9 * 10 + 30);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(explosions[std::size_t(i)]->isDestroyed()) << i;
        EXPECT_EQ(board.tile(i, 4).pipe->type, P::NONE) << i;
    }
    EXPECT_EQ(PipelineExplosion::instances, 0);
}

TEST(Bomber, EveryCountIsZeroOnceTheLevelIsTornDownEvenMidExplosion)
{
    {
        // The board lives only in this inner scope, so the counts below are read after its
        // destructor has run.
        Sabotage board;
        board.send<Bomber>(6, 4);
        board.send<CrackBomber>(3, 4);
        board.send<FailedBomber>(4, 4);
        auto explosion = std::make_shared<PipelineExplosion>();
        explosion->delay = 5;
        board.tile(2, 4).addEffect(explosion);
        // Past the explosion's delay of 5 but far from the end of its 30 frames, and the bombs are
        // still counting, so the teardown meets all four objects alive.
        board.host.step(8);
        EXPECT_EQ(Bomber::instances + CrackBomber::instances + FailedBomber::instances, 3);
        EXPECT_EQ(PipelineExplosion::instances, 1);
    }
    EXPECT_EQ(Bomber::instances, 0);
    EXPECT_EQ(CrackBomber::instances, 0);
    EXPECT_EQ(FailedBomber::instances, 0);
    EXPECT_EQ(PipelineExplosion::instances, 0);
}

} // namespace
