/*
 * Loads hand-filled levels onto a board and checks which effects then stand on which tiles, where
 * their clips are drawn and whether the tile can still be built on. Each test fills a level
 * record, has the board load it and only then looks effects up by tile and kind. One test follows
 * children, a bird and protesters through a load. The other follows the counter that all groups of
 * three share, which decides the people a new group shows.
 */
#include "kit/BoardKit.hpp"

#include "board/TileUtils.hpp"
#include "effects/BirdRoosting.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "constants/EffectTypes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using E = EffectTypes;

namespace {

std::vector<std::string> clipsOf(const StationaryProtesterGroup& group)
{
    std::vector<std::string> clips;
    for (const auto& sprite : group.protestSprites()) {
        clips.push_back(sprite->animation());
    }
    return clips;
}

// Gives null both when the tile has no effect of that kind and when the effect is of another
// class, so callers assert on the result before using it.
template <class Effect> std::shared_ptr<Effect> effectOn(const Board& board, int i, int j, const std::string& kind)
{
    return std::dynamic_pointer_cast<Effect>(board.tile(i, j).getEffect(kind));
}

} // namespace

TEST(PlacedEffects, ALevelsChildrenBirdsAndProtestersStandOnTheirTiles)
{
    Board board;
    LevelSave level = boardkit::emptyLevel();
    // The children are listed for tile (3, 2) only. Loading has to add the second half on (4, 2)
    // by itself, and the lookups below check that.
    level.effects = {{E::CHILDREN_PLAYING, 3, 2},
                     {E::BIRD_ROOSTING, 6, 6},
                     {E::STATIONARY_PROTESTERS_30_SECONDS, 1, 8},
                     {E::STATIONARY_PROTESTERS_45_SECONDS, 2, 8}};
    board.load(level);

    const auto left = effectOn<ChildrenPlayingEffect>(board, 3, 2, E::CHILDREN_PLAYING);
    const auto right = effectOn<ChildrenPlayingSecondTileEffect>(board, 4, 2, E::CHILDREN_PLAYING_SECOND_TILE);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Compares pointers: the left half must hold the very object that stands on the next tile, not
    // another one of the same kind.
    EXPECT_EQ(left->secondTileEffect, right);
    EXPECT_EQ(right->tile().get(), &board.tile(4, 2));
    EXPECT_EQ(left->animation(), "kidblueplaying");
    EXPECT_EQ(left->clip()->x(), 15);
    EXPECT_EQ(left->redChild()->animation(), "kidredplaying");
    EXPECT_EQ(left->redChild()->x(), 15 + 67);
    EXPECT_EQ(left->ball()->animation(), "kidsball");
    EXPECT_FALSE(board.tile(3, 2).canBuildOnTile());
    EXPECT_FALSE(board.tile(4, 2).canBuildOnTile());
    EXPECT_TRUE(TileUtils::hasPeople(board.tile(4, 2)));

    const auto bird = effectOn<BirdRoosting>(board, 6, 6, E::BIRD_ROOSTING);
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->x(), board.tile(6, 6).centerX());
    EXPECT_EQ(bird->y(), board.tile(6, 6).centerY());
    EXPECT_EQ(bird->animation(), "birdroosting");
    // A roosting bird leaves its tile free to build on, unlike the children and the protesters.
    EXPECT_TRUE(board.tile(6, 6).canBuildOnTile());

    const auto one = effectOn<StationaryProtesterGroup>(board, 1, 8, E::STATIONARY_PROTESTERS_30_SECONDS);
    const auto two = effectOn<StationaryProtesterGroup>(board, 2, 8, E::STATIONARY_PROTESTERS_45_SECONDS);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(clipsOf(*one), (std::vector<std::string>{"hippieprotest"}));
    EXPECT_EQ(clipsOf(*two), (std::vector<std::string>{"signguy01protest", "oldhippieprotest"}));
    // The people's positions are offsets within the group, while the group itself takes the tile's
    // x, as checked for the first group below.
    EXPECT_EQ(two->protestSprites()[0]->x(), -5);
    EXPECT_EQ(two->protestSprites()[0]->y(), -20);
    EXPECT_EQ(one->x(), board.tile(1, 8).x());
    EXPECT_EQ(one->depth, Depths::ACTORS);
    EXPECT_FALSE(board.tile(1, 8).canBuildOnTile());

    // The group steps its people.
    const int before = two->protestSprites()[1]->frame();
    board.host.step(2);
    EXPECT_EQ(two->protestSprites()[1]->frame(), before + 2);
}

TEST(PlacedEffects, TheSecondGroupOfThreeOnTheBoardIsTheCameoThree)
{
    Board board;
    LevelSave level = boardkit::emptyLevel();
    level.effects = {{E::STATIONARY_PROTESTERS_60_SECONDS, 1, 1},
                     {E::STATIONARY_PROTESTERS_60_SECONDS, 2, 1},
                     {E::STATIONARY_PROTESTERS_60_SECONDS, 3, 1}};
    board.load(level);
    const std::vector<std::string> regular = {"hippieprotest", "riotgrrlprotest", "redhippieprotest"};
    const std::vector<std::string> cameo = {"ulmenprotest", "orvakprotest", "bolvinprotest"};
    auto group = [&](int i) {
        return effectOn<StationaryProtesterGroup>(board, i, 1, E::STATIONARY_PROTESTERS_60_SECONDS);
    };
    // The cast follows the number of groups on the board: with one or three it is regular, with
    // two it is the cameo. The third group shows that the cameo belongs to the second alone and
    // not to each group after the first.
    EXPECT_EQ(clipsOf(*group(1)), regular);
    EXPECT_EQ(clipsOf(*group(2)), cameo);
    EXPECT_EQ(clipsOf(*group(3)), regular);
    EXPECT_EQ(TripleStationaryProtester::instances, 3);
    EXPECT_EQ(group(2)->protestSprites()[1]->x(), -15);

    // Groups that leave no longer count; the next one is regular again.
    board.tile(1, 1).setPipe(PipeTypes::VERTICAL);
    // Setting a pipe makes the group on that tile leave, so three pipes bring the count from 3
    // down to 0.
    board.tile(2, 1).setPipe(PipeTypes::VERTICAL);
    board.tile(3, 1).setPipe(PipeTypes::VERTICAL);
    EXPECT_EQ(TripleStationaryProtester::instances, 0);
    // Made directly rather than by a level load, this group brings the count from 0 to 1 and so
    // gets the regular three.
    auto fresh = std::make_shared<TripleStationaryProtester>();
    board.tile(5, 5).addEffect(fresh);
    EXPECT_EQ(clipsOf(*fresh), regular);
}
