/*
 * Checks how actors follow a path and how a cloud and an agent end their visits. Plain walking is
 * tested by calling update() by hand on an actor that is not on the board, so each call is one
 * known step. The agent is added to the state and driven by host frames instead, because his wait
 * is a matter of time.
 */
#include "kit/BoardKit.hpp"

#include "actors/Actor.hpp"
#include "actors/Bird.hpp"
#include "actors/Cloud.hpp"
#include "actors/ManInBlack.hpp"
#include "board/PathFinder.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;

namespace {

platform::Point at(const Actor& actor) { return {actor.x(), actor.y()}; }

TEST(Actor, WalksItsPointsAtItsSpeedAndStopsOrEndsAtTheLast)
{
    Board board;
    auto walker = std::make_shared<Actor>();
    walker->moveSpeed = 3;
    walker->setPath({{0, 0}, {10, 0}, {10, 10}});
    for (int i = 0; i < 4; ++i) {
        walker->update();
    }
    EXPECT_EQ(at(*walker), (platform::Point{10, 2})) << "three steps reach (9, 0), the fourth turns the corner";
    // From (10, 2) the walker reaches y = 5, then 8, then 10: the last step has 3 to spend but
    // only 2 left to go, and must not overshoot.
    for (int i = 0; i < 3; ++i) {
        walker->update();
    }
    EXPECT_EQ(at(*walker), (platform::Point{10, 10}));
    EXPECT_FALSE(walker->isPathing());
    walker->update();
    EXPECT_FALSE(walker->isDestroyed()) << "it stands on its last point";

    // Paused, an actor driven by its own owner does not move.
    walker->setPath({{10, 40}});
    // The new point lies 30 further on, so the walker has somewhere to go and only the pause can
    // hold it still.
    board.root->setPaused(true);
    walker->update();
    EXPECT_EQ(at(*walker), (platform::Point{10, 10}));
    board.root->setPaused(false);

    // Repeated points and a speed of 0 still end the walk, without a division by zero.
    auto ender = std::make_shared<Actor>();
    ender->destroyOnCompletePath = true;
    ender->moveSpeed = 0;
    ender->setPath({{0, 0}, {0, 0}});
    ender->update();
    EXPECT_TRUE(ender->isDestroyed());
}

TEST(Actor, BirdsAndCloudsShowOnlyOverTheBoardAndOneCloudAtATime)
{
    Board board;
    auto bird = std::make_shared<Bird>();
    board.state->addChild(bird);
    ASSERT_NE(bird->mask(), nullptr);
    const auto box = bird->mask()->getBounds(board.state);
    EXPECT_EQ(box.x, board.grid->x);
    EXPECT_EQ(box.width, 11 * PlatformSettings::TILE_WIDTH);
    EXPECT_EQ(box.height, 10 * PlatformSettings::TILE_WIDTH);

    auto cloud = std::make_shared<Cloud>();
    EXPECT_EQ(Cloud::instance, cloud.get());
    board.state->addChild(cloud);
    EXPECT_EQ(cloud->moveSpeed, 1);
    // The point is only 0.5 further along x while the cloud moves 1 per update, so a single update
    // finishes the path.
    cloud->setPath({{cloud->x() + 0.5, 0}});
    cloud->update();
    EXPECT_TRUE(cloud->isDestroyed());
    // The local pointer still holds the cloud here, so the instance has to be cleared when the
    // cloud is destroyed, not when its memory is freed.
    EXPECT_EQ(Cloud::instance, nullptr) << "a new cloud may come";
}

TEST(Actor, TheAgentLeavesAfterThreeSecondsOrVanishesWhenWalledIn)
{
    for (bool walledIn : {false, true}) {
        SCOPED_TRACE(walledIn ? "walled in" : "free");
        Board board(boardkit::emptyLevel());
        boardkit::addAnimation(ManInBlack::IDLE, 24);
        boardkit::addAnimation(ManInBlack::WALK, 24);
        PathFinder::instance()->init(*board.grid);
        if (walledIn) {
            // All four neighbours are closed, since the agent starts on the tile itself and needs
            // no way in.
            for (auto [i, j] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) {
                board.ground(i, j, TerrainTypes::WATER_2);
            }
        }
        auto agent = std::make_shared<ManInBlack>();
        agent->target = board.tilePtr(5, 5);
        agent->setPosition(board.tile(5, 5).x(), board.tile(5, 5).y());
        board.state->addChild(agent);
        EXPECT_EQ(agent->animation(), ManInBlack::IDLE);
        board.host.step(89); // 2967 ms
        EXPECT_FALSE(agent->isPathing());
        EXPECT_FALSE(agent->isDestroyed());
        // At 30 frames a second this makes 91 frames, about 3033 ms, one frame past the three
        // seconds.
        board.host.step(2);
        if (walledIn) {
            EXPECT_TRUE(agent->isDestroyed());
            continue;
        }
        EXPECT_EQ(agent->animation(), ManInBlack::WALK);
        EXPECT_TRUE(agent->isPathing());
        board.host.step(400);
        EXPECT_TRUE(agent->isDestroyed()) << "gone beyond the board's edge";
    }
}

} // namespace
