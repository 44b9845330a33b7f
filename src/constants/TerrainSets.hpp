#pragma once
// Named groups of terrain ids: what the board, the locals' reactions, the
// animals and the editor's palettes test a tile's terrain against.
#include "constants/TerrainTypes.hpp"

#include <initializer_list>
#include <string>
#include <vector>

namespace zozizav {

class TerrainSets : public TerrainTypes {
public:
    using Group = std::vector<std::string>;

private:
    static Group join(std::initializer_list<const Group*> groups);

public:

    static inline const Group BASIC = {CORN};
    static inline const Group WATER = {
        WATER_1, WATER_2, WATER_3, WATER_4, WATER_5, WATER_6, WATER_7, WATER_8, WATER_9,
        WATER_10, WATER_11, WATER_12, WATER_13, WATER_14, WATER_15, WATER_16, WATER_17, WATER_18};
    static inline const Group TREES = {TREE_1, TREE_2, TREE_3, TREE_4, TREE_SWING};
    static inline const Group BUSHES = {BUSH_1, BUSH_2, BUSH_3, BUSH_4, BUSH_5, BUSH_6};
    static inline const Group ROADS = {
        ROAD_DOWN_LEFT, ROAD_DOWN_RIGHT, ROAD_HORIZONTAL, ROAD_UP_LEFT, ROAD_UP_RIGHT, ROAD_VERTICAL,
        DIRT_ROAD_DOWN_LEFT, DIRT_ROAD_DOWN_RIGHT, DIRT_ROAD_HORIZONTAL, DIRT_ROAD_UP_LEFT,
        DIRT_ROAD_UP_RIGHT, DIRT_ROAD_VERTICAL};
    static inline const Group FARM_BUILDINGS = {BARN1, BARN2, SILO, GHOST_BARN};
    static inline const Group MISC_BUILDINGS_AND_OBJECTS = {
        HOUSE, BUNGALOW, CHURCH, STORE, SPLIT_LEVEL_HOUSE, MAILBOX, HAY_BALES, TRACTOR};
    /// Every terrain kind once; the ids a level may hold besides NONE.
    static inline const Group ALL_TYPES =
        join({&BASIC, &WATER, &TREES, &BUSHES, &ROADS, &FARM_BUILDINGS, &MISC_BUILDINGS_AND_OBJECTS});
    static inline const Group BUILDINGS_NOT_TO_BUILD_ON = {
        BARN1, BARN2, SILO, GHOST_BARN, HOUSE, BUNGALOW, CHURCH, STORE, SPLIT_LEVEL_HOUSE, MAILBOX};
    static inline const Group THREATS_ON_TILE = join({&TREES, &BASIC, &ROADS});
    static inline const Group THREATS_NEXT_TO_TILE = {BARN1, BARN2, SILO, STORE, HOUSE, BUNGALOW, SPLIT_LEVEL_HOUSE, CHURCH};
    static inline const Group THREATS_NEAR_TILE = THREATS_NEXT_TO_TILE;

    /// The membership test by which every reader asks a group.
    [[nodiscard]] static bool isIn(const Group& group, const std::string& id);
};

} // namespace zozizav
