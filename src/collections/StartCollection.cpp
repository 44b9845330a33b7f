#include "collections/StartCollection.hpp"

#include "collections/PipeCollection.hpp"
#include "constants/FillTypes.hpp"

#include "art/ArtLibrary.hpp"
#include "constants/PipeTypes.hpp"

namespace zozizav {

void StartCollection::init()
{
    constexpr int LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3;
    // Each start kind is named for the opposite of the side the gas comes in by.
    const std::pair<const std::string&, int> rows[] = {
        {PipeTypes::START_LEFT, RIGHT},
        {PipeTypes::START_UP, BOTTOM},
        {PipeTypes::START_RIGHT, LEFT},
        {PipeTypes::START_DOWN, TOP},
    };
    for (const auto& [type, side] : rows) {
        addDefinition(type, std::make_shared<StartDefinition>(type, ArtLibrary::get(type), side));
    }
}

void StartCollection::addDefinition(const std::string& type, std::shared_ptr<const StartDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

std::shared_ptr<const StartDefinition> StartCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

Catalog<StartDefinition>& StartCollection::definitions()
{
    static Catalog<StartDefinition> catalog;
    return catalog;
}

std::vector<std::shared_ptr<const StartDefinition>> StartCollection::getAllDefinitions()
{
    return definitions().all();
}

// Declared with the start record; it reads the pipe catalog, which stands beside this one.
std::string StartDefinition::getFillForPipe(const std::string& pipeType) const
{
    const auto pipe = PipeCollection::getDefinition(pipeType);
    if (!pipe) {
        return FillTypes::NONE;
    }
    return pipe->getFillByStart(startDirection);
}

} // namespace zozizav
