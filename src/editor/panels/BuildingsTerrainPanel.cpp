/*
 * Fills a terrain palette with NONE, then the farm buildings, then the miscellaneous buildings and
 * objects, and gives up the shared instance when destroyed.
 */
#include "editor/panels/BuildingsTerrainPanel.hpp"

#include "constants/TerrainSets.hpp"
#include "constants/TerrainTypes.hpp"

namespace zozizav {

namespace {

std::vector<std::string> paletteKinds()
{
    std::vector<std::string> all{TerrainTypes::NONE};
    for (const auto* group : {&TerrainSets::FARM_BUILDINGS, &TerrainSets::MISC_BUILDINGS_AND_OBJECTS}) {
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}

} // namespace

BuildingsTerrainPanel::BuildingsTerrainPanel() : TerrainPanel(paletteKinds()) {}

void BuildingsTerrainPanel::destroy()
{
    TerrainPanel::destroy();
    // Comes after the base teardown; passing this names which panel is giving up the slot.
    _instance.release(this);
}

} // namespace zozizav
