/*
 * Builds a static catalog of fill records, each telling which pipe kind a fill belongs to and by
 * which sides the gas enters and leaves. The rows come in mirrored pairs, one for each direction
 * through a pipe kind. init writes them through addDefinition, and the getters read the same
 * catalog, which is empty before that.
 */
#include "collections/FillCollection.hpp"

#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"

namespace zozizav {

namespace {
constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3;
} // namespace

void FillCollection::init()
{
    using P = PipeTypes;
    using F = FillTypes;
    struct Row {
        const std::string& type;
        int start, exit;
        const std::string& tileType;
    };
    // A bend fill is named in the order of flow, its pipe kind is not: BEND_RIGHT_UP (2 to 1) and
    // BEND_UP_RIGHT (1 to 2) both lie on BEND_UP_RIGHT. The sides must agree with those
    // PipeCollection gives for the same fill.
    const Row rows[] = {
        {F::HORIZONTAL_RIGHT, LEFT, RIGHT, P::HORIZONTAL},
        {F::HORIZONTAL_LEFT, RIGHT, LEFT, P::HORIZONTAL},
        {F::VERTICAL_UP, BOTTOM, TOP, P::VERTICAL},
        {F::VERTICAL_DOWN, TOP, BOTTOM, P::VERTICAL},
        {F::BEND_RIGHT_UP, RIGHT, TOP, P::BEND_UP_RIGHT},
        {F::BEND_UP_LEFT, TOP, LEFT, P::BEND_LEFT_UP},
        {F::BEND_LEFT_DOWN, LEFT, BOTTOM, P::BEND_DOWN_LEFT},
        {F::BEND_DOWN_RIGHT, BOTTOM, RIGHT, P::BEND_RIGHT_DOWN},
        {F::BEND_UP_RIGHT, TOP, RIGHT, P::BEND_UP_RIGHT},
        {F::BEND_RIGHT_DOWN, RIGHT, BOTTOM, P::BEND_RIGHT_DOWN},
        {F::BEND_DOWN_LEFT, BOTTOM, LEFT, P::BEND_DOWN_LEFT},
        {F::BEND_LEFT_UP, LEFT, TOP, P::BEND_LEFT_UP},
        {F::HORIZONTAL_RIGHT_RESEVOIR, LEFT, RIGHT, P::HORIZONTAL_RESEVOIR},
        {F::HORIZONTAL_LEFT_RESEVOIR, RIGHT, LEFT, P::HORIZONTAL_RESEVOIR},
        {F::VERTICAL_UP_RESEVOIR, BOTTOM, TOP, P::VERTICAL_RESEVOIR},
        {F::VERTICAL_DOWN_RESEVOIR, TOP, BOTTOM, P::VERTICAL_RESEVOIR},
    };
    for (const Row& row : rows) {
        auto def = std::make_shared<FillDefinition>();
        def->type = row.type;
        def->assetClass = row.type;
        def->tileType = row.tileType;
        def->start = row.start;
        def->exit = row.exit;
        // def is copied, not moved: arguments have no fixed order of evaluation, so a move could
        // empty def before def->type is read.
        addDefinition(def->type, def);
    }
}

void FillCollection::addDefinition(const std::string& type, std::shared_ptr<const FillDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

std::shared_ptr<const FillDefinition> FillCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

Catalog<FillDefinition>& FillCollection::definitions()
{
    static Catalog<FillDefinition> catalog;
    return catalog;
}

std::vector<std::shared_ptr<const FillDefinition>> FillCollection::getAllDefinitions()
{
    return definitions().all();
}

} // namespace zozizav
