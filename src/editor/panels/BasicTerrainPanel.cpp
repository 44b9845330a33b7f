/*
 * Fills a terrain palette with NONE, then the basic kinds, then the water kinds, and gives up the
 * shared instance when destroyed.
 */
#include "editor/panels/BasicTerrainPanel.hpp"

#include "constants/TerrainSets.hpp"
#include "constants/TerrainTypes.hpp"

namespace zozizav {

namespace {

std::vector<std::string> paletteKinds()
{
    std::vector<std::string> all{TerrainTypes::NONE};
    for (const auto* group : {&TerrainSets::BASIC, &TerrainSets::WATER}) {
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}

} // namespace

BasicTerrainPanel::BasicTerrainPanel() : TerrainPanel(paletteKinds()) {}

void BasicTerrainPanel::destroy()
{
    TerrainPanel::destroy();
    // Comes after the base teardown; passing this names which panel is giving up the slot.
    _instance.release(this);
}

} // namespace zozizav
