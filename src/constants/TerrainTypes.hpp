/*
 * Holds the terrain ids as constant strings, compared by exact spelling. TerrainSets derives from
 * this class and copies the ids into its groups. Its header includes this one first, so the
 * strings are initialised before the groups that copy them. An id added here belongs to no group
 * until it is also listed there.
 */
#pragma once
// The ids of the terrain kinds as level files hold them. The up-right dirt
// road really is "dirtroadupleftcopy"; levels store it in that form.
#include <string>

namespace zozizav {

class TerrainTypes {
public:
    // The class is a holder of static strings; TerrainSets inherits from it just to use the ids
    // without a prefix.
    TerrainTypes() = delete;

    // Absent from the groups in TerrainSets, so isIn answers false for it with each of them.
    static inline const std::string NONE = "NoTerrain";
    // The one member of BASIC, and through that group also part of THREATS_ON_TILE.
    static inline const std::string CORN = "CornTerrain";
    static inline const std::string BARN1 = "TerrainBarn1";
    static inline const std::string BARN2 = "TerrainBarn2";
    static inline const std::string HOUSE = "TerrainHouse";
    static inline const std::string SILO = "TerrainSilo";
    // The water ids are listed one by one in TerrainSets::WATER, so a new one must be added there
    // too to reach ALL_TYPES.
    static inline const std::string WATER_1 = "WaterTerrain1";
    static inline const std::string WATER_2 = "WaterTerrain2";
    static inline const std::string WATER_3 = "WaterTerrain3";
    static inline const std::string WATER_4 = "WaterTerrain4";
    static inline const std::string WATER_5 = "WaterTerrain5";
    static inline const std::string WATER_6 = "WaterTerrain6";
    static inline const std::string WATER_7 = "WaterTerrain7";
    static inline const std::string WATER_8 = "WaterTerrain8";
    static inline const std::string WATER_9 = "WaterTerrain9";
    static inline const std::string WATER_10 = "WaterTerrain10";
    static inline const std::string WATER_11 = "WaterTerrain11";
    static inline const std::string WATER_12 = "WaterTerrain12";
    static inline const std::string WATER_13 = "WaterTerrain13";
    static inline const std::string WATER_14 = "WaterTerrain14";
    static inline const std::string WATER_15 = "WaterTerrain15";
    static inline const std::string WATER_16 = "WaterTerrain16";
    static inline const std::string WATER_17 = "WaterTerrain17";
    static inline const std::string WATER_18 = "WaterTerrain18";
    static inline const std::string TREE_1 = "Tree1";
    static inline const std::string TREE_2 = "Tree2";
    static inline const std::string TREE_3 = "Tree3";
    static inline const std::string TREE_4 = "Tree4";
    // Bushes are in none of the threat groups, unlike the trees.
    static inline const std::string BUSH_1 = "Bush1";
    static inline const std::string BUSH_2 = "Bush2";
    static inline const std::string BUSH_3 = "Bush3";
    static inline const std::string BUSH_4 = "Bush4";
    static inline const std::string BUSH_5 = "Bush5";
    static inline const std::string BUSH_6 = "Bush6";
    static inline const std::string HAY_BALES = "haybales";
    static inline const std::string TRACTOR = "tractor";
    // Grouped with the farm buildings and not to be built on, but left out of
    // THREATS_NEXT_TO_TILE, where the two other barns are.
    static inline const std::string GHOST_BARN = "ghostbarn";
    // Counts as a tree in TerrainSets::TREES, and so as a threat on its tile.
    static inline const std::string TREE_SWING = "treeswing";
    static inline const std::string BUNGALOW = "bungalow";
    static inline const std::string CHURCH = "church";
    static inline const std::string STORE = "store";
    static inline const std::string ROAD_DOWN_LEFT = "roaddownleft";
    static inline const std::string ROAD_DOWN_RIGHT = "roaddownright";
    static inline const std::string ROAD_HORIZONTAL = "roadhorizontal";
    static inline const std::string ROAD_UP_LEFT = "roadupleft";
    static inline const std::string ROAD_UP_RIGHT = "roadupright";
    static inline const std::string ROAD_VERTICAL = "roadvertical";
    static inline const std::string DIRT_ROAD_DOWN_LEFT = "dirtroaddownleft";
    static inline const std::string DIRT_ROAD_DOWN_RIGHT = "dirtroaddownright";
    static inline const std::string DIRT_ROAD_HORIZONTAL = "dirtroadhorizontal";
    static inline const std::string DIRT_ROAD_UP_LEFT = "dirtroadupleft";
    static inline const std::string DIRT_ROAD_UP_RIGHT = "dirtroadupleftcopy";
    static inline const std::string DIRT_ROAD_VERTICAL = "dirtroadvertical";
    static inline const std::string MAILBOX = "mailbox";
    static inline const std::string SPLIT_LEVEL_HOUSE = "splitlevel";
};

} // namespace zozizav
