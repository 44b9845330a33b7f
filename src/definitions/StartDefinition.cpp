/*
 * Finds the fill for a pipe kind by looking up its definition and asking what enters at
 * startDirection.
 */
#include "definitions/StartDefinition.hpp"

#include "collections/PipeCollection.hpp"
#include "constants/FillTypes.hpp"

namespace zozizav {

std::string StartDefinition::getFillForPipe(const std::string& pipeType) const
{
    const auto pipe = PipeCollection::getDefinition(pipeType);
    if (!pipe) {
        return FillTypes::NONE;
    }
    return pipe->getFillByStart(startDirection);
}

} // namespace zozizav
