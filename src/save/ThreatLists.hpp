#pragma once
// The eight threat lists of a level: for each response, the farmer's threat
// levels at which it fires (any order, repeats allowed). A level file and the
// board each hold one.
#include <cstdint>
#include <vector>

namespace zozizav {

struct ThreatLists {
    using List = std::vector<std::int32_t>;

    List farmerThreatForGraffiti;
    List farmerThreatForFailedBomber;
    List farmerThreatForCrackBomber;
    List farmerThreatForProtester;
    List farmerThreatForRandomTargetProtester;
    List farmerThreatForInunction;
    List farmerThreatForFine;
    List treesForTreeHugger;

    bool operator==(const ThreatLists&) const = default;
};

} // namespace zozizav
