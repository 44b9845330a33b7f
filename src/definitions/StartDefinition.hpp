#pragma once
// The catalog record of one start kind: the side through which the gas enters
// the start tile, and its indicator picture (made by class, not by asset id).
#include "vantorgame/ArtResource.hpp"

#include <string>

namespace zozizav {

class StartDefinition {
public:
    StartDefinition(std::string kind, ArtResource indicator, int side)
        : type(std::move(kind)), assetClass(std::move(indicator)), startDirection(side)
    {
    }

    std::string type;
    ArtResource assetClass;
    int startDirection;

    /// The fill a pipe of `pipeType` gets on the start tile: its fill entering
    /// through `startDirection`, FillTypes::NONE when it is closed there or
    /// when `pipeType` is not a pipe kind (the editor passes "noTile").
    [[nodiscard]] std::string getFillForPipe(const std::string& pipeType) const;
};

} // namespace zozizav
