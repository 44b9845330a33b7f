#pragma once
// The catalog record of one end kind: the side through which the gas must
// leave the end tile to win, and its indicator picture (made by class).
#include "vantorgame/ArtResource.hpp"

#include <string>

namespace zozizav {

struct EndDefinition {
    EndDefinition(std::string kind, ArtResource indicator, int side)
        : type(std::move(kind)), assetClass(std::move(indicator)), exitDirection(side)
    {
    }

    std::string type;
    ArtResource assetClass;
    int exitDirection;
};

} // namespace zozizav
