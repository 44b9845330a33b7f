/*
 * Builds a static catalog of terrain records, which hold the asset name, layer and placement flags
 * of each kind. init copies a fixed table into new records and stores them through addDefinition;
 * getDefinition then hands out the shared records by id. Before init a lookup gives null, the same
 * answer as for an id without a record, so a caller cannot tell the two apart.
 */
#include "collections/TerrainCollection.hpp"

#include "constants/Depths.hpp"
#include "constants/TerrainTypes.hpp"

namespace zozizav {

void TerrainCollection::init()
{
    using T = TerrainTypes;
    // The field order is the column order of the table below. The rows are filled by position, so
    // two flags swapped here would still compile and change every kind.
    struct Row {
        const std::string& type;
        // Held as a string because the rows mix two sources: most give a literal, while the road
        // rows reuse their own id, which a plain character pointer would not accept.
        const std::string assetClassName;
        // Separate from the next flag: hay bales and the tree swing are buildable but not
        // traversable. No row is traversable without being buildable.
        bool isBuildable;
        bool isTraversable;
        // 2 for the twelve road and dirt road rows, 1 for all others.
        double costMulitplier;
        // A layer number from Depths, where a higher one lies further up. Pipes are on layer 6, so
        // a pipe covers hay bales (TERRAIN, 3) but passes beneath a tree (TREES_AND_BUSHES, 8).
        // The tree swing is on TERRAIN too, unlike the trees.
        std::int32_t depth;
        // False for corn alone.
        bool cacheAsBitmap;
    };
    // Trees and bushes lie above the pipes, roads just under the animals.
    const Row rows[] = {
        {T::CORN, "CornTerrain", true, true, 1, Depths::TERRAIN, false},
        {T::BARN1, "TerrainBarn1", false, false, 1, Depths::TERRAIN, true},
        {T::BARN2, "TerrainBarn2", false, false, 1, Depths::TERRAIN, true},
        {T::HOUSE, "TerrainHouse", false, false, 1, Depths::TERRAIN, true},
        {T::SILO, "TerrainSilo", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_1, "WATER_1", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_2, "WATER_2", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_3, "WATER_3", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_4, "WATER_4", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_5, "WATER_5", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_6, "WATER_6", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_7, "WATER_7", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_8, "WATER_8", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_9, "WATER_9", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_10, "WATER_10", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_11, "WATER_11", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_12, "WATER_12", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_13, "WATER_13", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_14, "WATER_14", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_15, "WATER_15", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_16, "WATER_16", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_17, "WATER_17", false, false, 1, Depths::TERRAIN, true},
        {T::WATER_18, "WATER_18", false, false, 1, Depths::TERRAIN, true},
        {T::TREE_1, "TREE_1", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::TREE_2, "TREE_2", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::TREE_3, "TREE_3", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::TREE_4, "TREE_4", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::BUSH_1, "BUSH_1", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::BUSH_2, "BUSH_2", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::BUSH_3, "BUSH_3", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::BUSH_4, "BUSH_4", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::BUSH_5, "BUSH_5", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::BUSH_6, "BUSH_6", true, true, 1, Depths::TREES_AND_BUSHES, true},
        {T::HAY_BALES, "haybales", true, false, 1, Depths::TERRAIN, true},
        {T::TRACTOR, "tractor", false, false, 1, Depths::TERRAIN, true},
        {T::GHOST_BARN, "ghostbarn", false, false, 1, Depths::TERRAIN, true},
        {T::TREE_SWING, "treeswing", true, false, 1, Depths::TERRAIN, true},
        {T::BUNGALOW, "bungalow", false, false, 1, Depths::TERRAIN, true},
        {T::CHURCH, "church", false, false, 1, Depths::TERRAIN, true},
        {T::STORE, "store", false, false, 1, Depths::TERRAIN, true},
        {T::ROAD_DOWN_LEFT, T::ROAD_DOWN_LEFT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::ROAD_DOWN_RIGHT, T::ROAD_DOWN_RIGHT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::ROAD_HORIZONTAL, T::ROAD_HORIZONTAL, true, true, 2, Depths::UNDER_PIPES, true},
        {T::ROAD_UP_LEFT, T::ROAD_UP_LEFT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::ROAD_UP_RIGHT, T::ROAD_UP_RIGHT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::ROAD_VERTICAL, T::ROAD_VERTICAL, true, true, 2, Depths::UNDER_PIPES, true},
        {T::DIRT_ROAD_DOWN_LEFT, T::DIRT_ROAD_DOWN_LEFT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::DIRT_ROAD_DOWN_RIGHT, T::DIRT_ROAD_DOWN_RIGHT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::DIRT_ROAD_HORIZONTAL, T::DIRT_ROAD_HORIZONTAL, true, true, 2, Depths::UNDER_PIPES, true},
        {T::DIRT_ROAD_UP_LEFT, T::DIRT_ROAD_UP_LEFT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::DIRT_ROAD_UP_RIGHT, T::DIRT_ROAD_UP_RIGHT, true, true, 2, Depths::UNDER_PIPES, true},
        {T::DIRT_ROAD_VERTICAL, T::DIRT_ROAD_VERTICAL, true, true, 2, Depths::UNDER_PIPES, true},
        {T::MAILBOX, "mailbox", true, true, 1, Depths::TERRAIN, true},
        {T::SPLIT_LEVEL_HOUSE, "splitlevel", false, false, 1, Depths::TERRAIN, true},
    };
    // The table lasts only for this call. Each record takes its own copies of the strings, so
    // nothing stored refers back to a row.
    for (const Row& row : rows) {
        auto def = std::make_shared<TerrainDefinition>();
        def->type = row.type;
        def->assetClassName = row.assetClassName;
        def->isBuildable = row.isBuildable;
        def->isTraversable = row.isTraversable;
        def->costMulitplier = row.costMulitplier;
        def->depth = row.depth;
        def->cacheAsBitmap = row.cacheAsBitmap;
        // Passing def by copy keeps it filled while def->type is read for the first argument. The
        // stored pointer is to a const record, so every field must be set before this line.
        addDefinition(def->type, def);
    }
}

void TerrainCollection::addDefinition(const std::string& type, std::shared_ptr<const TerrainDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

// Readers share one record instead of getting a copy. A pointer obtained earlier stays valid after
// the id is entered again, but goes on showing the old record.
std::shared_ptr<const TerrainDefinition> TerrainCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

Catalog<TerrainDefinition>& TerrainCollection::definitions()
{
    // Created when first asked for, which spares the callers any concern about the order in which
    // static objects are set up.
    static Catalog<TerrainDefinition> catalog;
    return catalog;
}

} // namespace zozizav
