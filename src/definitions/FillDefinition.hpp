#pragma once
// The catalog record of one fill kind: the gas entering a pipe kind through
// `start` and leaving through `exit` (sides 0 left, 1 top, 2 right, 3 bottom).
#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"

#include <string>

namespace zozizav {

struct FillDefinition {
    std::string type = FillTypes::NONE;
    /// The fill sprite's animation; the same as `type` in every row.
    std::string assetClass;
    std::string tileType = PipeTypes::NONE;
    int start = 0;
    int exit = 0;
};

} // namespace zozizav
