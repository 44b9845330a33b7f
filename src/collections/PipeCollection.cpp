/*
 * Builds a static catalog of pipe records, each with its asset names, its fill speed and the two
 * fills that can run through it. init turns each table row into one record and stores it.
 * StartDefinition::getFillForPipe reads this catalog, and answers with the fill id NONE for a pipe
 * kind that is not in it.
 */
#include "collections/PipeCollection.hpp"

#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"

namespace zozizav {

namespace {
// Start records carry a side number from StartCollection's own table into getFillByStart on a pipe
// record, so both files must number the sides alike.
constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3;

struct Row {
    const std::string& type;
    const char* build;
    const char* blueprint;
    // 1 for the plain pipes, 0.55 for the two reservoir kinds.
    double fillSpeed;
    // Fill B runs the same way as fill A in reverse: its start is A's exit and its exit is A's
    // start. A new row must keep the two starts different, since a fill is asked for by its start
    // side.
    const std::string& fillA;
    int aStart, aExit;
    const std::string& fillB;
    int bStart, bExit;
};
} // namespace

void PipeCollection::init()
{
    using P = PipeTypes;
    using F = FillTypes;
    const Row rows[] = {
        {P::HORIZONTAL, "pipeBuildBhorizontal", "blueprint_horizontal", 1,
         F::HORIZONTAL_LEFT, RIGHT, LEFT, F::HORIZONTAL_RIGHT, LEFT, RIGHT},
        {P::VERTICAL, "pipeBuildBVertical", "blueprint_vertical", 1,
         F::VERTICAL_UP, BOTTOM, TOP, F::VERTICAL_DOWN, TOP, BOTTOM},
        {P::BEND_LEFT_UP, "pipeBuildBTopLeft", "blueprint_TopLeft", 1,
         F::BEND_LEFT_UP, LEFT, TOP, F::BEND_UP_LEFT, TOP, LEFT},
        {P::BEND_UP_RIGHT, "pipeBuildBTopRight", "blueprint_TopRight", 1,
         F::BEND_UP_RIGHT, TOP, RIGHT, F::BEND_RIGHT_UP, RIGHT, TOP},
        {P::BEND_RIGHT_DOWN, "pipeBuildBrass_bottomRight", "blueprint_bottomRight", 1,
         F::BEND_RIGHT_DOWN, RIGHT, BOTTOM, F::BEND_DOWN_RIGHT, BOTTOM, RIGHT},
        {P::BEND_DOWN_LEFT, "pipeBuildBrass_bottomLeft", "blueprint_bottomLeft", 1,
         F::BEND_DOWN_LEFT, BOTTOM, LEFT, F::BEND_LEFT_DOWN, LEFT, BOTTOM},
        {P::HORIZONTAL_RESEVOIR, "pipeBuildBrass_horizReservoir", "blueprint_horizReservoir", 0.55,
         F::HORIZONTAL_LEFT_RESEVOIR, RIGHT, LEFT, F::HORIZONTAL_RIGHT_RESEVOIR, LEFT, RIGHT},
        {P::VERTICAL_RESEVOIR, "pipeBuildBrass_vertReservoir", "blueprint_vertReservoir", 0.55,
         F::VERTICAL_UP_RESEVOIR, BOTTOM, TOP, F::VERTICAL_DOWN_RESEVOIR, TOP, BOTTOM},
    };
    for (const Row& row : rows) {
        auto def = std::make_shared<PipeDefinition>();
        def->type = row.type;
        def->assetClass = row.type;
        def->buildAssetClass = row.build;
        def->bluePrintAsset = row.blueprint;
        def->fillSpeed = row.fillSpeed;
        def->addFillType(row.fillA, row.aStart, row.aExit);
        def->addFillType(row.fillB, row.bStart, row.bExit);
        // The record becomes const to its readers here, so both fills have to be added before this
        // call.
        addDefinition(def->type, def);
    }
}

void PipeCollection::addDefinition(const std::string& type, std::shared_ptr<const PipeDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

std::shared_ptr<const PipeDefinition> PipeCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

Catalog<PipeDefinition>& PipeCollection::definitions()
{
    static Catalog<PipeDefinition> catalog;
    return catalog;
}

std::vector<std::shared_ptr<const PipeDefinition>> PipeCollection::getAllDefinitions()
{
    return definitions().all();
}

} // namespace zozizav
