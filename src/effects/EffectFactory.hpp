#pragma once
// Makes tile effects by kind id.
#include <memory>
#include <string>

namespace zozizav {

class EffectBase;

class EffectFactory {
public:
    EffectFactory() = delete;

    /// A new effect of the class the catalog registers for `type`, on no tile yet;
    /// null for an id without a row or whose row has no class yet.
    [[nodiscard]] static std::shared_ptr<EffectBase> createFromType(const std::string& type);
};

} // namespace zozizav
