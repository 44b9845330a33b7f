#pragma once
// One row of the effect catalog: an effect kind, the class that implements it
// (a maker; empty until that class exists), and what every instance of it
// starts with: whether a pipe may still be laid on its tile, its display
// layer, and whether level files keep it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zozizav {

class EffectBase;

struct EffectDefinition {
    using EffectClass = std::function<std::shared_ptr<EffectBase>()>;

    std::string type;
    EffectClass effectClass;
    bool canBuildOnTile = false;
    std::int32_t depth = 0;
    bool savedWithLevels = false;
};

} // namespace zozizav
