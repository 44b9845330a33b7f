/*
 * Checks the terrain records that TerrainCollection::init creates and the id groups of TerrainSets
 * that go with them. One test compares chosen records field by field with literal values, the next
 * walks ALL_TYPES and derives the expected cost, depth and caching from group membership, and the
 * last pins the size, order and content of the groups. A kind added to the catalog therefore has
 * to agree in both places, and the fixed counts here have to move with it.
 */
#include "collections/TerrainCollection.hpp"
#include "constants/Depths.hpp"
#include "constants/TerrainSets.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zozizav {
namespace {

using S = TerrainSets;

class TerrainCatalog : public ::testing::Test {
protected:
    // Fills the static collection before each test, so a test can run alone or in any order.
    void SetUp() override { TerrainCollection::init(); }
};

TEST_F(TerrainCatalog, RowsAsEntered)
{
    struct Row {
        const char* type;
        const char* animation;
        bool buildable;
        bool traversable;
        double cost;
        std::int32_t depth;
        bool cached;
    };
    // The ids are literals, so a changed constant in TerrainSets shows up here as a missing
    // record.
    const Row rows[] = {
        {"CornTerrain", "CornTerrain", true, true, 1, Depths::TERRAIN, false},
        {"TerrainBarn1", "TerrainBarn1", false, false, 1, Depths::TERRAIN, true},
        {"TerrainSilo", "TerrainSilo", false, false, 1, Depths::TERRAIN, true},
        {"WaterTerrain1", "WATER_1", false, false, 1, Depths::TERRAIN, true},
        {"WaterTerrain7", "WATER_7", false, false, 1, Depths::TERRAIN, true},
        {"WaterTerrain18", "WATER_18", false, false, 1, Depths::TERRAIN, true},
        {"Tree3", "TREE_3", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {"Bush6", "BUSH_6", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {"haybales", "haybales", true, false, 1, Depths::TERRAIN, true},
        {"tractor", "tractor", false, false, 1, Depths::TERRAIN, true},
        {"ghostbarn", "ghostbarn", false, false, 1, Depths::TERRAIN, true},
        {"treeswing", "treeswing", true, false, 1, Depths::TERRAIN, true},
        {"church", "church", false, false, 1, Depths::TERRAIN, true},
        {"roadupright", "roadupright", true, true, 2, Depths::UNDER_PIPES, true},
        {"dirtroadupleftcopy", "dirtroadupleftcopy", true, true, 2, Depths::UNDER_PIPES, true},
        {"mailbox", "mailbox", true, true, 1, Depths::TERRAIN, true},
        {"splitlevel", "splitlevel", false, false, 1, Depths::TERRAIN, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto t = TerrainCollection::getDefinition(row.type);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->type, row.type);
        EXPECT_EQ(t->assetClassName, row.animation);
        EXPECT_EQ(t->isBuildable, row.buildable);
        EXPECT_EQ(t->isTraversable, row.traversable);
        EXPECT_DOUBLE_EQ(t->costMulitplier, row.cost);
        EXPECT_EQ(t->depth, row.depth);
        EXPECT_EQ(t->cacheAsBitmap, row.cached);
    }
    // The up-right dirt road carries the id "dirtroadupleftcopy", so a lookup by the more obvious
    // "dirtroadupright" finds nothing. Ids are case-sensitive too: "cornterrain" does not find
    // CornTerrain.
    EXPECT_EQ(TerrainTypes::DIRT_ROAD_UP_RIGHT, "dirtroadupleftcopy");
    EXPECT_EQ(TerrainCollection::getDefinition("NoTerrain"), nullptr);
    EXPECT_EQ(TerrainCollection::getDefinition("dirtroadupright"), nullptr);
    EXPECT_EQ(TerrainCollection::getDefinition("cornterrain"), nullptr);
}

TEST_F(TerrainCatalog, EveryKindHasOneRecordAndOnlyRoadsCostMore)
{
    ASSERT_EQ(S::ALL_TYPES.size(), 54u);
    // A set drops duplicates, so an equal size proves that no id is listed twice.
    EXPECT_EQ(std::set<std::string>(S::ALL_TYPES.begin(), S::ALL_TYPES.end()).size(), 54u);
    EXPECT_FALSE(S::isIn(S::ALL_TYPES, S::NONE));
    for (const std::string& id : S::ALL_TYPES) {
        SCOPED_TRACE(id);
        const auto t = TerrainCollection::getDefinition(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->type, id);
        const bool road = S::isIn(S::ROADS, id);
        EXPECT_DOUBLE_EQ(t->costMulitplier, road ? 2 : 1);
        // Roads are decided first, then bushes and trees. The tree swing belongs to TREES but lies
        // at the plain terrain depth, so it is excluded by name: Tree3 expects TREES_AND_BUSHES,
        // treeswing expects TERRAIN.
        EXPECT_EQ(t->depth, road ? Depths::UNDER_PIPES
                                 : (S::isIn(S::BUSHES, id) || (S::isIn(S::TREES, id) && id != S::TREE_SWING))
                                       ? Depths::TREES_AND_BUSHES
                                       : Depths::TERRAIN);
        EXPECT_EQ(t->cacheAsBitmap, id != S::CORN);
        // Water, trees and bushes play an animation of their own name; every other kind its id.
        if (!S::isIn(S::WATER, id) && !S::isIn(S::BUSHES, id) && id.rfind("Tree", 0) != 0) {
            EXPECT_EQ(t->assetClassName, id);
        }
    }
}

TEST_F(TerrainCatalog, Groups)
{
    // The 5 trees, the corn and the 12 roads make up the 18 entries, and index 5 is the first
    // place after the trees.
    EXPECT_EQ(S::THREATS_ON_TILE.size(), 18u);
    EXPECT_EQ(S::THREATS_ON_TILE.front(), "Tree1");
    EXPECT_EQ(S::THREATS_ON_TILE[5], "CornTerrain");
    EXPECT_EQ(S::THREATS_ON_TILE.back(), "dirtroadvertical");
    EXPECT_TRUE(S::isIn(S::THREATS_ON_TILE, "treeswing"));
    EXPECT_TRUE(S::isIn(S::THREATS_ON_TILE, "dirtroadupleftcopy"));
    EXPECT_FALSE(S::isIn(S::THREATS_ON_TILE, "Bush1"));

    for (const char* id : {"ghostbarn", "mailbox"}) {
        EXPECT_FALSE(S::isIn(S::THREATS_NEXT_TO_TILE, id)) << id;
        EXPECT_FALSE(S::isIn(S::THREATS_NEAR_TILE, id)) << id;
    }
    EXPECT_EQ(S::THREATS_NEXT_TO_TILE, S::THREATS_NEAR_TILE);
    EXPECT_EQ(S::THREATS_NEXT_TO_TILE.size(), 8u);
    EXPECT_FALSE(S::isIn(S::BUILDINGS_NOT_TO_BUILD_ON, "tractor"));
    EXPECT_TRUE(S::isIn(S::BUILDINGS_NOT_TO_BUILD_ON, "mailbox"));
    EXPECT_EQ(S::BUILDINGS_NOT_TO_BUILD_ON.size(), 10u);

    EXPECT_EQ(S::WATER.size(), 18u);
    // Numbering starts at 1, so index 9 holds number 10. Alphabetical order would put
    // WaterTerrain10 second.
    EXPECT_EQ(S::WATER[9], "WaterTerrain10");
    EXPECT_EQ(S::TREES, (S::Group{"Tree1", "Tree2", "Tree3", "Tree4", "treeswing"}));
    EXPECT_EQ(S::ROADS.size(), 12u);
    EXPECT_EQ(S::FARM_BUILDINGS, (S::Group{"TerrainBarn1", "TerrainBarn2", "TerrainSilo", "ghostbarn"}));
    EXPECT_EQ(S::MISC_BUILDINGS_AND_OBJECTS,
              (S::Group{"TerrainHouse", "bungalow", "church", "store", "splitlevel", "mailbox", "haybales", "tractor"}));
    // The joined list keeps its parts' order: the editor lays its palettes out by it.
    EXPECT_EQ(S::ALL_TYPES.front(), "CornTerrain");
    EXPECT_EQ(S::ALL_TYPES[1], "WaterTerrain1");
    EXPECT_EQ(S::ALL_TYPES.back(), "tractor");
}

} // namespace
} // namespace zozizav
