/*
 * Hands the base palette a fixed list of kinds, NONE first and then trees, bushes and roads in
 * that order; the base does the rest, except for releasing the shared instance on destroy.
 */
#include "editor/panels/TreeBushRoadTerrainPanel.hpp"

#include "constants/TerrainSets.hpp"
#include "constants/TerrainTypes.hpp"

namespace zozizav {

namespace {

std::vector<std::string> paletteKinds()
{
    std::vector<std::string> all{TerrainTypes::NONE};
    for (const auto* group : {&TerrainSets::TREES, &TerrainSets::BUSHES, &TerrainSets::ROADS}) {
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}

} // namespace

TreeBushRoadTerrainPanel::TreeBushRoadTerrainPanel() : TerrainPanel(paletteKinds()) {}

void TreeBushRoadTerrainPanel::destroy()
{
    TerrainPanel::destroy();
    _instance.release(this);
}

} // namespace zozizav
