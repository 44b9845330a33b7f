/*
 * Follows a vandal through a visit to one tile, from walking in to spraying and then leaving or
 * vanishing, and checks the graffiti effect that stays behind. The fixture registers the clips and
 * points the path finder at its grid first; send() then puts a vandal on the board with a target
 * and a path, and walkIn() steps the host until the spraying clip shows. The later checks count
 * frames from that moment, so they depend on walkIn() stopping on the very frame it begins.
 */
#include "kit/BoardKit.hpp"

#include "actors/GraffitiBomber.hpp"
#include "animations/VandalAnimations.hpp"
#include "board/PathFinder.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "effects/TileGraffiti.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;

namespace {

/// A board with the vandal's and the graffiti's clips at their real lengths.
struct Vandals : Board {
    Vandals() : Board(boardkit::emptyLevel())
    {
        boardkit::addAnimation(VandalAnimations::WALK, 12, 40, 42);
        // The step counts in the tests rest on these 30 frames: walkIn() ends on the first, 28
        // steps reach the 29th and one more the 30th.
        boardkit::addAnimation(VandalAnimations::VANDALIZE, 30, 40, 42);
        boardkit::addAnimation(EffectAnimations::GRAFFITI, 30);
        // The path finder is one shared instance, so each board must hand it its own grid before
        // its actors are stepped.
        PathFinder::instance()->init(*grid);
    }

    /// Sends a vandal to (i, j) from the centre of the tile on its left.
    std::shared_ptr<GraffitiBomber> send(int i, int j)
    {
        auto vandal = std::make_shared<GraffitiBomber>();
        vandal->target = tilePtr(i, j);
        vandal->setPosition(tile(i - 1, j).centerX(), tile(i - 1, j).centerY());
        vandal->setPath({{tile(i - 1, j).centerX(), tile(i - 1, j).centerY()}, {tile(i, j).centerX(), tile(i, j).centerY()}});
        state->addChild(vandal);
        return vandal;
    }

    /// Steps until the vandal has started spraying (or 100 frames).
    void walkIn(const GraffitiBomber& vandal)
    {
        // The limit keeps a vandal that never arrives from hanging the run; it gives up silently,
        // so callers have to check what they find.
        for (int n = 0; n < 100 && vandal.animation() != VandalAnimations::VANDALIZE; ++n) {
            host.step(1);
        }
    }
};

TEST(GraffitiBomber, SpraysAtTheTileCentreAndLeavesWhenTheSprayingClipEnds)
{
    Vandals board;
    board.lay(5, 5, P::VERTICAL);
    auto vandal = board.send(5, 5);
    EXPECT_EQ(vandal->animation(), VandalAnimations::WALK);
    EXPECT_NE(vandal->mask(), nullptr) << "seen only over the board";
    EXPECT_FALSE(board.tile(5, 5).hasEffect(EffectTypes::GRAFFITI));

    board.walkIn(*vandal);
    ASSERT_EQ(vandal->animation(), VandalAnimations::VANDALIZE);
    EXPECT_EQ(vandal->x(), board.tile(5, 5).centerX());
    EXPECT_EQ(vandal->y(), board.tile(5, 5).centerY());
    EXPECT_TRUE(board.tile(5, 5).hasEffect(EffectTypes::GRAFFITI)) << "the paint shows as he starts";
    EXPECT_EQ(std::count(board.sounds->played.begin(), board.sounds->played.end(), "sprayPaint"), 1);
    const auto paint = board.tile(5, 5).getEffect(EffectTypes::GRAFFITI);
    EXPECT_EQ(paint->x(), board.tile(5, 5).x());
    EXPECT_EQ(paint->animation(), EffectAnimations::GRAFFITI);
    EXPECT_TRUE(board.tile(5, 5).canBuildOnTile());

    board.host.step(28);
    EXPECT_FALSE(vandal->hasSprayed());
    EXPECT_FALSE(vandal->isPathing());
    board.host.step(1); // the clip's 30th frame
    EXPECT_TRUE(vandal->hasSprayed());
    EXPECT_TRUE(vandal->isPathing());
    EXPECT_EQ(vandal->animation(), VandalAnimations::WALK);
    board.host.step(300);
    EXPECT_TRUE(vandal->isDestroyed()) << "gone beyond the board's edge";
    EXPECT_TRUE(board.tile(5, 5).hasEffect(EffectTypes::GRAFFITI)) << "the paint stays";

    board.lay(5, 5, P::HORIZONTAL);
    EXPECT_FALSE(board.tile(5, 5).hasEffect(EffectTypes::GRAFFITI)) << "a new pipe clears the paint";
}

TEST(GraffitiBomber, SpraysATileWhosePipeWasReplacedAndVanishesWhenWalledIn)
{
    Vandals board;
    board.lay(5, 5, P::VERTICAL);
    // The left neighbour (4, 5) stays open for now because he starts from there; it is closed
    // below once he is under way.
    for (auto [i, j] : {std::pair{6, 5}, {5, 4}, {5, 6}}) {
        board.ground(i, j, TerrainTypes::WATER_2);
    }
    auto vandal = board.send(5, 5);
    board.host.step(5);
    board.lay(5, 5, P::HORIZONTAL);
    board.ground(4, 5, TerrainTypes::WATER_2); // the way he came is gone too
    board.walkIn(*vandal);
    EXPECT_TRUE(board.tile(5, 5).hasEffect(EffectTypes::GRAFFITI));
    // Same count as in the first test, 28 + 1, taken in one go to the frame on which spraying
    // ends.
    board.host.step(29);
    EXPECT_TRUE(vandal->isDestroyed()) << "no way out: gone once he has sprayed";
    EXPECT_TRUE(board.tile(5, 5).hasEffect(EffectTypes::GRAFFITI));
}

TEST(TileGraffiti, ASecondCoatIsDiscardedAndTheFirstStays)
{
    Vandals board;
    auto first = std::make_shared<TileGraffiti>();
    board.tile(2, 2).addEffect(first);
    auto second = std::make_shared<TileGraffiti>();
    board.tile(2, 2).addEffect(second);
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(board.tile(2, 2).getEffect(EffectTypes::GRAFFITI), first);
    // More than three runs of the 30-frame clip, so an effect that ended with its clip would be
    // caught.
    board.host.step(100);
    EXPECT_FALSE(first->isDestroyed()) << "no end of its own";
}

} // namespace
