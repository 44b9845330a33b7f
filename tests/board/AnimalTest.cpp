#include "kit/BoardKit.hpp"

#include "actors/Animal.hpp"
#include "constants/AnimalTypes.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;

TEST(Animal, StandsGrazingOnItsTileFromARandomFrame)
{
    Board board;
    LevelSave level = boardkit::emptyLevel();
    level.animals = {{AnimalTypes::COW, 4, 6}, {AnimalTypes::FISH, 9, 0}};
    board.host.random().push(0.5);
    board.load(level);
    ASSERT_EQ(board.grid->animals.size(), 2U);

    const auto cow = board.grid->animals[0];
    EXPECT_EQ(cow->parent(), board.state);
    EXPECT_EQ(cow->depth, Depths::ANIMALS);
    EXPECT_EQ(cow->x(), board.tile(4, 6).centerX());
    EXPECT_EQ(cow->y(), board.tile(4, 6).centerY());
    EXPECT_EQ(cow->animation(), "Cowgrazing");
    EXPECT_EQ(cow->frame(), 4); // floor(0.5 x 9): a frame below the last
    EXPECT_EQ(cow->getCurrentTile().get(), &board.tile(4, 6));
    EXPECT_EQ(cow->tileI, 4);
    EXPECT_EQ(cow->tileJ, 6);
    // Its picture is centred on it (clips of 40 x 30).
    EXPECT_EQ(cow->clip()->x(), -20);
    EXPECT_EQ(cow->clip()->y(), -15);
    EXPECT_EQ(board.grid->animals[1]->animation(), "fishswim");

    // It keeps track of the tile under it.
    cow->setPosition(board.tile(5, 6).centerX(), board.tile(5, 6).centerY());
    board.host.step(1);
    EXPECT_EQ(cow->getCurrentTile().get(), &board.tile(5, 6));
    EXPECT_EQ(cow->tileI, 5);
    cow->setPosition(0, 0); // off the board: the last tile's column and row stay
    board.host.step(1);
    EXPECT_EQ(cow->getCurrentTile(), nullptr);
    EXPECT_EQ(cow->tileI, 5);

    // Clearing the board takes the animals away.
    board.grid->clear();
    EXPECT_TRUE(board.grid->animals.empty());
    EXPECT_TRUE(cow->isDestroyed());
    EXPECT_EQ(cow->parent(), nullptr);
}
