/*
 * Linear, case-sensitive search for an id in a group, and the joining of groups in the order
 * given, duplicates kept.
 */
#include "constants/TerrainSets.hpp"

#include <algorithm>

namespace zozizav {

bool TerrainSets::isIn(const Group& group, const std::string& id)
{
    return std::find(group.begin(), group.end(), id) != group.end();
}

TerrainSets::Group TerrainSets::join(std::initializer_list<const Group*> groups)
{
    Group all;
    for (const Group* g : groups) {
        all.insert(all.end(), g->begin(), g->end());
    }
    return all;
}

} // namespace zozizav
