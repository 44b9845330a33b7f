/*
 * Checks the animal catalog row by row: clips, habits and the ground each kind may walk on. The
 * catalog is filled once, then each kind is looked up by its type and compared with a table, and
 * unknown names must give null.
 */
#include "collections/AnimalCollection.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/TerrainSets.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

TEST(AnimalCatalog, FiveKinds)
{
    AnimalCollection::init();
    using S = TerrainSets;
    // Built in the same order as the catalog's list, since the groups are compared element by
    // element: NONE first, then trees, bushes and roads.
    S::Group roamer{S::NONE};
    for (const auto* g : {&S::TREES, &S::BUSHES, &S::ROADS}) {
        roamer.insert(roamer.end(), g->begin(), g->end());
    }
    S::Group cowGround{S::NONE};
    cowGround.insert(cowGround.end(), S::BUSHES.begin(), S::BUSHES.end());

    // The type and the ground are held by reference, so the groups built above must live as long
    // as the table.
    struct Row {
        const std::string& type;
        const char *idle, *walk, *agitatedOne, *agitatedTwo, *dead;
        bool dieFromNoise, skittish;
        const S::Group& walkable;
    };
    const Row rows[] = {
        {AnimalTypes::COW, "Cowgrazing", "Cowwalking", "Cowagitated01", "Cowagitated02", "Cowflyloop", false, false, cowGround},
        {AnimalTypes::DEER, "deer_grazing", "deer_run", "", "", "", false, true, roamer},
        {AnimalTypes::BUNNY, "bunnyalbinoroam", "bunnyalbinojumponspot", "", "", "", false, false, roamer},
        {AnimalTypes::SHEEP, "sheepwhitestanding", "sheepwhitemoving", "sheepwhiteagitated", "", "sheepflyloop", false, false, roamer},
        {AnimalTypes::FISH, "fishswim", "fishswim", "", "", "fishdie", true, false, S::WATER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto a = AnimalCollection::getDefinition(row.type);
        // Stops the test here on a missing kind, before the pointer is used.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->type, row.type);
        EXPECT_EQ(a->idleAnimation, row.idle);
        EXPECT_EQ(a->walkingAnimation, row.walk);
        EXPECT_EQ(a->agitatedOne, row.agitatedOne);
        EXPECT_EQ(a->agitatedTwo, row.agitatedTwo);
        EXPECT_EQ(a->deadAnimation, row.dead);
        EXPECT_EQ(a->dieFromNoise, row.dieFromNoise);
        EXPECT_EQ(a->isSkittish, row.skittish);
        EXPECT_EQ(a->walkable, row.walkable);
    }
    EXPECT_EQ(AnimalTypes::COW, "cow");
    EXPECT_EQ(AnimalTypes::FISH, "fish");
    EXPECT_EQ(AnimalCollection::getDefinition("horse"), nullptr);
    // Lookup minds the case of letters: "cow" is a kind, "Cow" is not.
    EXPECT_EQ(AnimalCollection::getDefinition("Cow"), nullptr);
}

} // namespace
} // namespace zozizav
