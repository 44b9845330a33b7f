/*
 * Fills and serves a static catalog of end records, each built from an id, the art found under
 * that id and the side the gas leaves by. Until init or addDefinition has run, getDefinition gives
 * null and getAllDefinitions an empty list.
 */
#include "collections/EndCollection.hpp"

#include "art/ArtLibrary.hpp"
#include "constants/PipeTypes.hpp"

namespace zozizav {

void EndCollection::init()
{
    constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3;
    // Each end kind is named for the opposite of the side the gas must leave by.
    const std::pair<const std::string&, int> rows[] = {
        {PipeTypes::END_LEFT, RIGHT},
        {PipeTypes::END_UP, BOTTOM},
        {PipeTypes::END_RIGHT, LEFT},
        {PipeTypes::END_DOWN, TOP},
    };
    for (const auto& [type, side] : rows) {
        addDefinition(type, std::make_shared<EndDefinition>(type, ArtLibrary::get(type), side));
    }
}

void EndCollection::addDefinition(const std::string& type, std::shared_ptr<const EndDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

std::shared_ptr<const EndDefinition> EndCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

Catalog<EndDefinition>& EndCollection::definitions()
{
    // Built on the first call, so it exists whichever method runs first; later calls share it.
    static Catalog<EndDefinition> catalog;
    return catalog;
}

std::vector<std::shared_ptr<const EndDefinition>> EndCollection::getAllDefinitions()
{
    return definitions().all();
}

} // namespace zozizav
