/*
 * Looks the id up in the catalog and calls the maker found there, returning null instead of
 * calling an empty one.
 */
#include "effects/EffectFactory.hpp"

#include "effects/EffectBase.hpp"
#include "effects/EffectCollection.hpp"

namespace zozizav {

std::shared_ptr<EffectBase> EffectFactory::createFromType(const std::string& type)
{
    const auto definition = EffectCollection::getDefinition(type);
    if (!definition || !definition->effectClass) {
        return nullptr;
    }
    return definition->effectClass();
}

} // namespace zozizav
