/*
 * Keeps two tables indexed by side, one for entry and one for exit, written by the same call so
 * that a fill can be found from either end.
 */
#include "definitions/PipeDefinition.hpp"

#include <stdexcept>

namespace zozizav {

namespace {
std::size_t sideIndex(int side)
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (side < 0 || side > 3) {
        throw std::out_of_range("PipeDefinition: side out of range: " + std::to_string(side));
    }
    return static_cast<std::size_t>(side);
}
} // namespace

void PipeDefinition::addFillType(const std::string& fillType, int startSide, int exitSide)
{
    _fillsByStart[sideIndex(startSide)] = fillType;
    _fillsByExit[sideIndex(exitSide)] = fillType;
}

const std::string& PipeDefinition::getFillByStart(int side) const
{
    return _fillsByStart[sideIndex(side)];
}

const std::string& PipeDefinition::getFillByEnd(int side) const
{
    return _fillsByExit[sideIndex(side)];
}

} // namespace zozizav
